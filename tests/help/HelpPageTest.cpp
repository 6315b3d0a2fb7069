// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages as the program folder holds them, the English one and each
// translation, opened in a real browser (headless Chromium): they render,
// every local link, picture and style sheet they name is there, and each
// translation keeps the English page's places, links and pictures.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ProgramVersion.h"

namespace {

const QString kHelpFolder = QStringLiteral(QUANDRELO_HELP_FOLDER);
const QString kScreenshots = QStringLiteral(QUANDRELO_SCREENSHOT_FOLDER);

// "en" is the English help.html; every other language has help.<language>.html.
std::vector<std::string> Languages() {
    std::vector<std::string> languages{"en"};
    for (const QString& language : QStringLiteral(QUANDRELO_HELP_LANGUAGES).split(u',', Qt::SkipEmptyParts))
        languages.push_back(language.toStdString());
    return languages;
}

QString PageOf(const std::string& language) {
    return kHelpFolder + (language == "en" ? QStringLiteral("/help.html")
                                           : QStringLiteral("/help.%1.html").arg(QString::fromStdString(language)));
}

QString Chromium() {
    for (const char* name : {"chromium", "chromium-browser", "google-chrome"})
        if (const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name)); !path.isEmpty()) return path;
    return {};
}

QByteArray RunChromium(const QStringList& what, const QString& page) {
    const QTemporaryDir profile;
    QProcess chromium;
    chromium.start(Chromium(), QStringList{"--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                                           "--disable-background-networking", "--disable-component-update",
                                           "--disable-sync", "--hide-scrollbars",
                                           "--user-data-dir=" + profile.path()} +
                                   what + QStringList{QUrl::fromLocalFile(page).toString()});
    chromium.waitForFinished(60'000);
    return chromium.readAllStandardOutput();
}

// What the browser parsed, not what the file says: an attribute the parser
// dropped or mended counts as the browser sees it.
struct ParsedPage {
    QString dom;
    std::set<std::string> ids;
    std::set<std::string> references;  // every src and href, in-page places included
};

ParsedPage Parse(const QString& page) {
    ParsedPage parsed{QString::fromUtf8(RunChromium({"--dump-dom"}, page)), {}, {}};
    const QRegularExpression idPattern(QStringLiteral(R"(\sid="([^"]+)\")"));
    for (auto match = idPattern.globalMatch(parsed.dom); match.hasNext();) parsed.ids.insert(match.next().captured(1).toStdString());
    const QRegularExpression reference(QStringLiteral(R"(\s(?:src|href)="([^"]*)\")"));
    for (auto match = reference.globalMatch(parsed.dom); match.hasNext();)
        parsed.references.insert(match.next().captured(1).toStdString());
    return parsed;
}

bool ChromiumMissing() { return Chromium().isEmpty(); }

class HelpPageTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (ChromiumMissing()) GTEST_SKIP() << "Chromium is not installed (tools/setup installs package chromium)";
        ASSERT_TRUE(QFileInfo::exists(PageOf(GetParam())))
            << "the build lays the help pages out in " << kHelpFolder.toStdString();
    }
};

TEST_P(HelpPageTest, everyLinkPictureAndPlaceIsThereAndTranslationsKeepTheEnglishOnes) {
    const ParsedPage page = Parse(PageOf(GetParam()));
    // The page names the version the program shows, in its own language.
    const QString language = QString::fromStdString(GetParam()).replace(u'_', u'-');
    ASSERT_TRUE(page.dom.contains(QStringLiteral("<html lang=\"%1\">").arg(language))) << page.dom.left(400).toStdString();
    const QRegularExpression title(QStringLiteral("<title>[^<]*Quandrelo %1</title>")
                                       .arg(QRegularExpression::escape(QLatin1String(quandrelo::kProgramVersion))));
    EXPECT_TRUE(title.match(page.dom).hasMatch()) << page.dom.left(400).toStdString();
    EXPECT_FALSE(page.dom.contains(QStringLiteral("<script"), Qt::CaseInsensitive));

    int pictures = 0;
    for (const std::string& reference : page.references) {
        SCOPED_TRACE(reference);
        const QString target = QString::fromStdString(reference);
        const QUrl url(target);
        EXPECT_TRUE(url.isRelative()) << "the page names something outside itself";
        if (target.startsWith(QLatin1Char('#'))) {
            EXPECT_TRUE(page.ids.count(reference.substr(1))) << "no such place on the page";
            continue;
        }
        const QFileInfo file(QDir(kHelpFolder), url.path());
        EXPECT_TRUE(file.isFile()) << "missing from " << kHelpFolder.toStdString();
        if (file.suffix() == QStringLiteral("png")) {
            ++pictures;
            EXPECT_FALSE(QImage(file.filePath()).isNull()) << "not a picture";
        }
    }
    EXPECT_GE(pictures, 3);

    // A translation has every section, link and picture of the English
    // page: a section left out or a place renamed shows here.
    if (GetParam() != "en") {
        const ParsedPage english = Parse(PageOf("en"));
        ASSERT_FALSE(english.ids.empty());
        EXPECT_EQ(page.ids, english.ids);
        EXPECT_EQ(page.references, english.references);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, HelpPageTest, ::testing::ValuesIn(Languages()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(HelpPageLook, rendersAtAWideAndANarrowWindow) {
    if (ChromiumMissing()) GTEST_SKIP() << "Chromium is not installed";
    for (const QSize size : {QSize(1000, 1400), QSize(380, 900)}) {
        const QString shot = kScreenshots + QStringLiteral("/help-page-%1.png").arg(size.width());
        QFile::remove(shot);
        RunChromium({"--screenshot=" + shot, QStringLiteral("--window-size=%1,%2").arg(size.width()).arg(size.height())},
                    PageOf("en"));
        const QImage image(shot);
        ASSERT_FALSE(image.isNull()) << shot.toStdString();
        EXPECT_EQ(image.size(), size);
        // The dark title band on top, the light page under it.
        EXPECT_LT(qGray(image.pixel(size.width() / 2, 5)), 80);
        EXPECT_GT(qGray(image.pixel(5, size.height() - 5)), 200);
    }
}

// The pages' wide tables sit in boxes that scroll sideways on a narrow
// window; on an ordinary one, 1000 pixels wide, none may need to, in any
// language (translations run longer). A page of the test's own holds every
// help page in a frame that wide and reports each box's content width
// against its own, one line a page.
TEST(HelpPageLook, atAThousandPixelsNoTableNeedsItsScrollBarInAnyLanguage) {
    if (ChromiumMissing()) GTEST_SKIP() << "Chromium is not installed";
    const QTemporaryDir folder;
    const QString probe = folder.filePath(QStringLiteral("probe.html"));
    QString frames;
    for (const std::string& language : Languages())
        frames += QStringLiteral(R"(<iframe name="%1" src="%2" style="width:1000px;height:2000px;border:0"></iframe>)")
                      .arg(QString::fromStdString(language), QUrl::fromLocalFile(PageOf(language)).toString());
    QFile file(probe);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral(R"(<!DOCTYPE html><html><body style="margin:0">%1
<pre id="widths">not measured</pre>
<script>
addEventListener("load", () => {
  document.getElementById("widths").textContent = [...document.querySelectorAll("iframe")].map(frame =>
      frame.name + ":" + [...frame.contentDocument.querySelectorAll(".scroll")]
          .map(box => box.scrollWidth + "/" + box.clientWidth).join(" ")).join("\n");
});
</script></body></html>)")
                   .arg(frames)
                   .toUtf8());
    file.close();

    const QString dom = QString::fromUtf8(RunChromium(
        {"--allow-file-access-from-files", "--virtual-time-budget=5000", "--window-size=1000,1400", "--dump-dom"}, probe));
    const QRegularExpressionMatch widths =
        QRegularExpression(QStringLiteral(R"(<pre id="widths">([^<]*)</pre>)")).match(dom);
    ASSERT_TRUE(widths.hasMatch()) << dom.left(400).toStdString();
    std::map<std::string, QStringList> boxesByLanguage;
    for (const QString& line : widths.captured(1).split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype colon = line.indexOf(u':');
        ASSERT_GT(colon, 0) << line.toStdString();
        boxesByLanguage[line.left(colon).toStdString()] = line.mid(colon + 1).split(u' ', Qt::SkipEmptyParts);
    }
    for (const std::string& language : Languages()) {
        SCOPED_TRACE(language);
        const QStringList& boxes = boxesByLanguage[language];
        ASSERT_GE(boxes.size(), 5) << widths.captured(1).toStdString();
        for (int box = 0; box < boxes.size(); ++box) {
            const QStringList contentAndBox = boxes[box].split(u'/');
            ASSERT_EQ(contentAndBox.size(), 2) << boxes[box].toStdString();
            EXPECT_LE(contentAndBox[0].toInt(), contentAndBox[1].toInt())
                << "table box " << box + 1 << " of " << boxes.size();
        }
    }
}

}  // namespace
