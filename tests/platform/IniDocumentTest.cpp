// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>

#include "platform/IniDocument.h"

// gtest finds PrintTo through argument-dependent lookup, and QString is in the global namespace,
// so this printer is declared outside quandrelo. It prints values in quotes, so blanks and empty
// texts stay visible.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace quandrelo {
namespace {

// Tests only code points below 0x20; DEL (0x7F) is not counted.
bool HoldsControlCharacter(const QString& text) {
    for (const QChar character : text)
        if (character.unicode() < 0x20) return true;
    return false;
}

// The value a fresh parse of the saved text finds again.
QString ThroughTheFile(const QString& value) {
    // Stores the value under [User] Name, serialises the document, parses the text again and reads
    // the key back. "<absent>" marks a value the round trip lost.
    IniDocument document = IniDocument::Parse(u"[User]\n");
    document.SetValue(u"User", u"Name", value);
    return IniDocument::Parse(document.Serialise()).Value(u"User", u"Name").value_or(QStringLiteral("<absent>"));
}

TEST(IniValues, anyValueComesBackExactlyAndNoControlCharacterReachesTheFile) {
    const QString values[] = {
        QStringLiteral("Eve\x1B[31m"),
        QStringLiteral("\x01"),
        QString(QChar(u'\0')) + QStringLiteral("nul"),
        QStringLiteral("tab\tinside"),
        QStringLiteral("\tleading tab"),
        QStringLiteral("Eve\n[Stats]\r\nGamesStarted=999"),
        QStringLiteral("$'looks escaped'"),
        QStringLiteral("$'"),
        QStringLiteral("back\\slash and 'quote' with \x07"),
        QString(QChar(0xD800)) + QStringLiteral("lone high"),
        QStringLiteral("lone low") + QChar(0xDC00),
        QStringLiteral("  blanks around  "),
        QStringLiteral("\"quoted\""),
        QStringLiteral("\""),
        QStringLiteral(""),
        QStringLiteral("Zo\u00EB \U0001F600"),
    };
    // Each value is checked three ways: the encoded form has no control character, decoding gives
    // the value back, and a full file round trip gives it back too.
    for (const QString& value : values) {
        EXPECT_FALSE(HoldsControlCharacter(EncodeIniValue(value))) << EncodeIniValue(value).toStdString();
        EXPECT_EQ(DecodeIniValue(EncodeIniValue(value)), value);
        EXPECT_EQ(ThroughTheFile(value), value);
    }
}

TEST(IniValues, ordinaryValuesAreWrittenAsTheyAlwaysWere) {
    const std::pair<QString, QString> written[] = {
        {QStringLiteral("New Gamer"), QStringLiteral("New Gamer")},
        {QStringLiteral("C:\\Games\\Quandrelo\\"), QStringLiteral("C:\\Games\\Quandrelo\\")},
        {QStringLiteral("it's $5"), QStringLiteral("it's $5")},
        {QStringLiteral(" padded "), QStringLiteral("\" padded \"")},
        {QStringLiteral("\"quote"), QStringLiteral("\"\"quote\"")},
        {QStringLiteral("Eve\x1B"), QStringLiteral("$'Eve\\x1B'")},
        {QStringLiteral("a\tb\nc\rd'e\\"), QStringLiteral("$'a\\tb\\nc\\rd\\'e\\\\'")},
    };
    for (const auto& [value, text] : written) EXPECT_EQ(EncodeIniValue(value), text);
}

// Files written before the escaped form existed hold nothing but plain values.
TEST(IniValues, aTextThatIsNotExactlyOneWellFormedEscapedFormReadsAsItStands) {
    // Each of these is a malformed $'...' form, or has no $' prefix at all, so it decodes exactly
    // as stored.
    for (const QString& stored : {QStringLiteral("$'no end"), QStringLiteral("$'bad \\q escape'"),
                                 QStringLiteral("$'it's'"), QStringLiteral("$'short \\x1'"),
                                 QStringLiteral("$'trailing \\'"), QStringLiteral("C:\\x1B\\new")})
        EXPECT_EQ(DecodeIniValue(stored), stored);
    // Blanks around an escaped form are dropped, and lowercase hex digits are accepted.
    EXPECT_EQ(DecodeIniValue(u"  $'a\\x1bb'  "), QStringLiteral("a\x1B" "b"));
}

TEST(IniLineEnds, everyTextComesBackByteForByte) {
    // A parse and serialise with no edits must give back every line end, including lone \r, a
    // \r\r\n ending and a last line with no end.
    for (const QString& text : {QStringLiteral(""), QStringLiteral("no end"), QStringLiteral("[A]\r\nk=1\nj=2\r\n"),
                               QStringLiteral("Key=1\r\r\n"), QStringLiteral("\n\n\r\n"), QStringLiteral("[A]\rk=1\r"),
                               QStringLiteral("; note\n[Mine]\r\nKey=1\r\n"), QStringLiteral("[A]\nk=1")})
        EXPECT_EQ(IniDocument::Parse(text).Serialise(), text);
}

struct LineEndCase {
    const char* name;
    QString before;
    QString section, key, value;
    QString after;
};

// A tie between \n and \r\n goes to the end seen first. A last line without an end gets the common
// end before anything is appended. An empty text uses \n.
TEST(IniLineEnds, eachLineKeepsItsOwnEndAndNewLinesTakeTheMostCommonOne) {
    const LineEndCase cases[] = {
        {"changedKeyKeepsItsEnd", u"; note\n[Mine]\r\nKey=1\r\n"_qs, u"Mine"_qs, u"Key"_qs, u"2"_qs,
         u"; note\n[Mine]\r\nKey=2\r\n"_qs},
        {"returnBeforeTheEndStays", u"[Mine]\r\nKey=1\r\r\nOther=a\r\n"_qs, u"Mine"_qs, u"Other"_qs, u"b"_qs,
         u"[Mine]\r\nKey=1\r\r\nOther=b\r\n"_qs},
        {"addedKeyTakesTheCommonEnd", u"; note\n[Mine]\r\nKey=1\r\n"_qs, u"Mine"_qs, u"New"_qs, u"x"_qs,
         u"; note\n[Mine]\r\nKey=1\r\nNew=x\r\n"_qs},
        {"aTieGoesToTheFirstEnd", u"[A]\nk=1\r\n"_qs, u"B"_qs, u"k"_qs, u"2"_qs, u"[A]\nk=1\r\n[B]\nk=2\n"_qs},
        {"aLastLineWithoutEndGetsOne", u"[A]\r\nk=1"_qs, u"A"_qs, u"j"_qs, u"2"_qs, u"[A]\r\nk=1\r\nj=2\r\n"_qs},
        {"aLastLineWithoutEndBeforeANewSection", u"[A]\r\nk=1"_qs, u"B"_qs, u"j"_qs, u"2"_qs,
         u"[A]\r\nk=1\r\n[B]\r\nj=2\r\n"_qs},
        {"anEmptyTextUsesNewLines", u""_qs, u"A"_qs, u"k"_qs, u"1"_qs, u"[A]\nk=1\n"_qs},
    };
    for (const LineEndCase& test : cases) {
        IniDocument document = IniDocument::Parse(test.before);
        // SetValue returns true only when the text changes. Setting the same value again returns
        // false and leaves the serialised text as it was.
        EXPECT_TRUE(document.SetValue(test.section, test.key, test.value)) << test.name;
        EXPECT_EQ(document.Serialise(), test.after) << test.name;
        EXPECT_FALSE(document.SetValue(test.section, test.key, test.value)) << test.name;
        EXPECT_EQ(document.Serialise(), test.after) << test.name << " changed again";
    }
}

}  // namespace
}  // namespace quandrelo
