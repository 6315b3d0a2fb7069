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

namespace {

const QString kHelpFolder = QStringLiteral(QUANDRELO_HELP_FOLDER);
const QString kPage = kHelpFolder + QStringLiteral("/help.html");
const QString kScreenshots = QStringLiteral(QUANDRELO_SCREENSHOT_FOLDER);

QString Chromium() {
    for (const char* name : {"chromium", "chromium-browser", "google-chrome"})
        if (const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name)); !path.isEmpty()) return path;
    return {};
}

QByteArray RunChromium(const QStringList& what) {
    const QTemporaryDir profile;
    QProcess chromium;
    chromium.start(Chromium(), QStringList{"--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                                           "--disable-background-networking", "--disable-component-update",
                                           "--disable-sync", "--hide-scrollbars",
                                           "--user-data-dir=" + profile.path()} +
                                   what + QStringList{QUrl::fromLocalFile(kPage).toString()});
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
    ASSERT_TRUE(dom.contains(QStringLiteral("<title>How to Play Quandrelo 1.5</title>"))) << dom.left(400).toStdString();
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

}  // namespace
