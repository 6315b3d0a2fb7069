// SPDX-License-Identifier: GPL-3.0-or-later
// The help page as the program folder holds it, opened in a real browser
// (headless Chromium): it renders, and every local link, picture and style
// sheet it names is there.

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

#include <set>

#include "ProgramVersion.h"

namespace {

const QString kHelpFolder = QStringLiteral(QUANDRELO_HELP_FOLDER);
const QString kPage = kHelpFolder + QStringLiteral("/help.html");
const QString kScreenshots = QStringLiteral(QUANDRELO_SCREENSHOT_FOLDER);

QString Chromium() {
    for (const char* name : {"chromium", "chromium-browser", "google-chrome"})
        if (const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name)); !path.isEmpty()) return path;
    return {};
}

QByteArray RunChromium(const QStringList& what, const QString& page = kPage) {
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

class HelpPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (Chromium().isEmpty()) GTEST_SKIP() << "Chromium is not installed (tools/setup installs package chromium)";
        ASSERT_TRUE(QFileInfo::exists(kPage)) << "the build lays the help page out in " << kHelpFolder.toStdString();
    }
};

// What the browser parsed, not what the file says: an attribute the parser
// dropped or mended counts as the browser sees it.
TEST_F(HelpPageTest, everyLocalLinkPictureAndStyleSheetTheBrowserSeesIsThere) {
    const QString dom = QString::fromUtf8(RunChromium({"--dump-dom"}));
    // The page names the version the program shows.
    const QString title = QStringLiteral("<title>How to Play Quandrelo %1</title>").arg(QLatin1String(quandrelo::kProgramVersion));
    ASSERT_TRUE(dom.contains(title)) << dom.left(400).toStdString();
    EXPECT_FALSE(dom.contains(QStringLiteral("<script"), Qt::CaseInsensitive));

    std::set<QString> ids;
    const QRegularExpression idPattern(QStringLiteral(R"(\sid="([^"]+)\")"));
    for (auto match = idPattern.globalMatch(dom); match.hasNext();) ids.insert(match.next().captured(1));

    const QRegularExpression reference(QStringLiteral(R"(\s(src|href)="([^"]*)\")"));
    int pictures = 0;
    for (auto match = reference.globalMatch(dom); match.hasNext();) {
        const auto found = match.next();
        const QString target = found.captured(2);
        SCOPED_TRACE(target.toStdString());
        const QUrl url(target);
        EXPECT_TRUE(url.isRelative()) << "the page names something outside itself";
        if (target.startsWith(QLatin1Char('#'))) {
            EXPECT_TRUE(ids.count(target.mid(1))) << "no such place on the page";
            continue;
        }
        const QFileInfo file(QDir(kHelpFolder), url.path());
        EXPECT_TRUE(file.isFile()) << "missing from " << kHelpFolder.toStdString();
        if (found.captured(1) == QStringLiteral("src")) {
            ++pictures;
            EXPECT_FALSE(QImage(file.filePath()).isNull()) << "not a picture";
        }
    }
    EXPECT_GE(pictures, 3);
}

TEST_F(HelpPageTest, rendersAtAWideAndANarrowWindow) {
    for (const QSize size : {QSize(1000, 1400), QSize(380, 900)}) {
        const QString shot = kScreenshots + QStringLiteral("/help-page-%1.png").arg(size.width());
        QFile::remove(shot);
        RunChromium({"--screenshot=" + shot, QStringLiteral("--window-size=%1,%2").arg(size.width()).arg(size.height())});
        const QImage image(shot);
        ASSERT_FALSE(image.isNull()) << shot.toStdString();
        EXPECT_EQ(image.size(), size);
        // The dark title band on top, the light page under it.
        EXPECT_LT(qGray(image.pixel(size.width() / 2, 5)), 80);
        EXPECT_GT(qGray(image.pixel(5, size.height() - 5)), 200);
    }
}

// The page's wide tables sit in boxes that scroll sideways on a narrow
// window; on an ordinary one, 1000 pixels wide, none may need to. A page of
// the test's own holds the help page in a frame that wide and reports each
// box's content width against its own.
TEST_F(HelpPageTest, atAThousandPixelsNoTableNeedsItsScrollBar) {
    const QTemporaryDir folder;
    const QString probe = folder.filePath(QStringLiteral("probe.html"));
    QFile file(probe);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral(R"(<!DOCTYPE html><html><body style="margin:0">
<iframe id="help" src="%1" style="width:1000px;height:2000px;border:0"></iframe>
<pre id="widths">not measured</pre>
<script>
addEventListener("load", () => {
  const boxes = [...document.getElementById("help").contentDocument.querySelectorAll(".scroll")];
  document.getElementById("widths").textContent =
      boxes.map(box => box.scrollWidth + "/" + box.clientWidth).join(" ");
});
</script></body></html>)")
                   .arg(QUrl::fromLocalFile(kPage).toString())
                   .toUtf8());
    file.close();

    const QString dom = QString::fromUtf8(RunChromium(
        {"--allow-file-access-from-files", "--virtual-time-budget=5000", "--window-size=1000,1400", "--dump-dom"}, probe));
    const QRegularExpressionMatch widths =
        QRegularExpression(QStringLiteral(R"(<pre id="widths">([^<]*)</pre>)")).match(dom);
    ASSERT_TRUE(widths.hasMatch()) << dom.left(400).toStdString();
    const QStringList boxes = widths.captured(1).split(u' ', Qt::SkipEmptyParts);
    ASSERT_GE(boxes.size(), 5) << widths.captured(1).toStdString();
    for (int box = 0; box < boxes.size(); ++box) {
        const QStringList contentAndBox = boxes[box].split(u'/');
        ASSERT_EQ(contentAndBox.size(), 2) << boxes[box].toStdString();
        EXPECT_LE(contentAndBox[0].toInt(), contentAndBox[1].toInt()) << "table box " << box + 1 << " of " << boxes.size();
    }
}

}  // namespace
