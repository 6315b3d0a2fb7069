// SPDX-License-Identifier: GPL-3.0-or-later
// author.txt: how its bytes split into lines and what colour line 3 gives.

#include <gtest/gtest.h>

#include "sets/TextLines.h"

namespace quandrelo {
namespace {

// Both CR LF and a lone CR end a line, while a lone LF stays inside it; a final line ending adds
// no empty line, so "one\r\n" gives one line and "\r\n\r\n" gives two empty ones; in "a\r\r\nb"
// the lone CR ends "a" and the CR LF then ends an empty line.
TEST(SplitTextLines, CrLfAndLoneCrEndALineButALoneLfDoesNot) {
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\r\n", {"one"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\rtwo\rthree", {"one", "two", "three"}},
        {"one\ntwo\r\n", {"one\ntwo"}},
        {"\r\n\r\n", {"", ""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"caf\xc3\xa9\r\n", {QStringLiteral("caf\u00e9")}},
        {"caf\xe9\r\n", {QStringLiteral("caf\u00e9")}},  // not UTF-8: read as Latin-1
    };
    for (const auto& c : cases) EXPECT_EQ(SplitTextLines(c.bytes), c.lines) << c.bytes.toStdString();
}

// Only the third line counts: once trimmed of whitespace it must be decimal digits alone, leading
// zeros allowed, at most 16777215. A sign, the &HFF form, inner spaces, trailing letters, an empty
// line or a larger value all give white, and later lines are ignored.
TEST(TextColorFromAuthorLines, LineThreeIsTheColourAndAnythingElseIsWhite) {
    const struct {
        QStringList lines;
        int32_t colour;
    } cases[] = {
        {{}, kWhiteTextColor},
        {{"Ann", "Stars"}, kWhiteTextColor},
        {{"Ann", "Stars", " 255 "}, 255},
        {{"Ann", "Stars", "255", "0"}, 255},
        {{"Ann", "Stars", " 16777215 "}, 16777215},
        {{"Ann", "Stars", "\t0\t"}, 0},
        {{"Ann", "Stars", "000000000000000000042"}, 42},
        {{"Ann", "Stars", "16777216"}, kWhiteTextColor},
        {{"Ann", "Stars", "99999999999999999999999"}, kWhiteTextColor},
        {{"Ann", "Stars", "-1"}, kWhiteTextColor},
        {{"Ann", "Stars", "+5"}, kWhiteTextColor},
        {{"Ann", "Stars", "&HFF"}, kWhiteTextColor},
        {{"Ann", "Stars", "12 34"}, kWhiteTextColor},
        {{"Ann", "Stars", "255abc"}, kWhiteTextColor},
        {{"Ann", "Stars", ""}, kWhiteTextColor},
        {{"Ann", "Stars", "   "}, kWhiteTextColor},
    };
    for (const auto& c : cases) EXPECT_EQ(TextColorFromAuthorLines(c.lines), c.colour) << c.lines.join('|').toStdString();
}

}  // namespace
}  // namespace quandrelo
