// SPDX-License-Identifier: GPL-3.0-or-later
// The real quandrelo-server program: its command line, its clean stop on
// SIGTERM, and its page as a real browser (headless Chromium) shows it.

#include "server/ScoreRecord.h"
#include "online/GameRecordDatagram.h"
#include "online/ScoreRecord.h"
#include "support/ChosenTurns.h"
#include "GameDatagram.h"
#include "PrivatePostgres.h"
#include "RawHttp.h"
#include "RunningServer.h"
#include "ServerTestApplication.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <sys/resource.h>

using quandrelo::testing::GameDatagram;
using quandrelo::testing::GetRequest;
using quandrelo::testing::RawConnection;
using quandrelo::testing::RunningServer;

namespace {

int64_t CountStored(const QString& file) {
    int64_t count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "count");
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query("SELECT COUNT(*) FROM scores", db);
            if (query.next()) count = query.value(0).toLongLong();
        }
    }
    QSqlDatabase::removeDatabase("count");
    return count;
}

// Fetches `target` until its answer holds every one of `texts`: scores show
// once the storing thread has committed them. Half a minute at most.
QByteArray FetchOnceItShows(uint16_t port, const QByteArray& target, const QByteArrayList& texts) {
    QElapsedTimer clock;
    clock.start();
    QByteArray answer;
    for (;;) {
        answer = RawConnection(port).Talk(GetRequest(target), 5000).Answer;
        const bool shown = std::all_of(texts.begin(), texts.end(), [&](const QByteArray& text) { return answer.contains(text); });
        if (shown || clock.elapsed() > 30'000) return answer;
        QThread::msleep(50);
    }
}

TEST(ServerProgramTest, StopsOnSigtermWithEveryAcceptedScoreStoredInTheDefaultDataFolder) {
    quandrelo::testing::ServerTestApplication();
    QTemporaryDir folder;
    RunningServer server(folder);
    ASSERT_TRUE(server.WaitUntilListening());

    constexpr int kSent = 3000;
    QUdpSocket sender;
    for (int i = 1; i <= kSent; ++i) {
        sender.writeDatagram(GameDatagram(1 + i % 5, QString("Player %1").arg(i), "p@example.org", i),
                             QHostAddress::LocalHost, server.ScorePort);
        sender.writeDatagram("junk", QHostAddress::LocalHost, server.ScorePort);
    }
    // Stopped at once: whatever still waits on the socket must be read and stored too.
    const QString said = server.StopWith(SIGTERM);

    EXPECT_EQ(server.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server.Process().exitCode(), 0);
    EXPECT_TRUE(said.contains(QString("%1 received, %2 stored, %2 refused, 0 not stored").arg(2 * kSent).arg(kSent)))
        << said.toStdString();
    EXPECT_EQ(CountStored(folder.filePath("quandrelo-server/scores.sqlite")), kSent);
}

TEST(ServerProgramTest, RefusesBadArgumentsAndUnusableResourcesWithAMessageAndAnExitCode) {
    quandrelo::testing::ServerTestApplication();
    QTemporaryDir folder;
    QFile plain(folder.filePath("plain-file"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    QUdpSocket taken;
    ASSERT_TRUE(taken.bind(QHostAddress::LocalHost, 0));

    struct Case {
        QStringList Arguments;
        int ExitCode;
        const char* Says;
    };
    const Case cases[] = {
        {{"--udp-port", "70000"}, 64, "--udp-port needs a port number"},
        {{"--bind", "nowhere"}, 64, "--bind needs an IP address"},
        {{"--http-bind", "::1::"}, 64, "--http-bind needs an IP address"},
        {{"--max-connections", "0"}, 64, "--max-connections needs a count"},
        {{"--sender-rate", "-1"}, 64, "--sender-rate needs records a second"},
        {{"--sender-burst", "0"}, 64, "--sender-burst needs a count"},
        {{"--plimsets", plain.fileName()}, 64, "--plimsets needs a folder"},
        {{"--database", "postgresql://player:secret@localhost/scores"}, 64, "~/.pgpass"},
        {{"--database", "postgresql://player@localhost/scores?options=-c%20x"}, 64, "not supported"},
        {{"--database", "mysql://localhost/scores"}, 64, "unknown kind of database URL"},
        {{"--database", plain.fileName() + "/scores.sqlite"}, 69, "cannot open the score database"},
        {{"--udp-port", QString::number(taken.localPort()), "--http-port", "0"}, 75, "cannot receive scores on UDP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", folder.path());
        process.setProcessEnvironment(environment);
        process.start(QUANDRELO_SERVER_PROGRAM, c.Arguments);
        ASSERT_TRUE(process.waitForFinished(10'000));
        EXPECT_EQ(process.exitCode(), c.ExitCode);
        const QString said = QString::fromUtf8(process.readAllStandardError());
        EXPECT_TRUE(said.contains(c.Says)) << said.toStdString();
    }
}

// --help is read by others than the user who runs it, in packages and pages:
// it names the rule for the default database, not a home folder.
TEST(ServerProgramTest, HelpNamesTheDefaultDatabaseByItsRule) {
    quandrelo::testing::ServerTestApplication();
    QTemporaryDir home;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.remove("XDG_DATA_HOME");
    process.setProcessEnvironment(environment);
    process.start(QUANDRELO_SERVER_PROGRAM, {"--help"});
    ASSERT_TRUE(process.waitForFinished(10'000));
    EXPECT_EQ(process.exitCode(), 0);
    const QString said = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    EXPECT_TRUE(said.contains("$XDG_DATA_HOME/quandrelo-server/scores.sqlite")) << said.toStdString();
    EXPECT_FALSE(said.contains(home.path())) << said.toStdString();
}

// Idle connections past every descriptor the program may open, then gone:
// the pages must come back, whether the cap kept the program below its limit
// or a cap set too high let accepting fail for a while (said once).
TEST(ServerProgramTest, ServesPagesAgainAfterADescriptorStorm) {
    quandrelo::testing::ServerTestApplication();
    struct Case {
        const char* What;
        QStringList Arguments;
        int AcceptFailuresSaid;
    };
    for (const Case& c : {Case{"the cap the limit allows", {}, 0},
                          Case{"a cap above the limit", {"--max-connections", "200"}, 1}}) {
        SCOPED_TRACE(c.What);
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizers need descriptors of their own to check a call (the
        // vptr check reads memory through a pipe): with none left they report
        // every object as broken. The plain build runs this case.
        if (c.AcceptFailuresSaid > 0) continue;
#endif
        QTemporaryDir folder;
        RunningServer server(folder, c.Arguments, 64);
        ASSERT_TRUE(server.WaitUntilListening()) << server.Errors().toStdString();
        QString errors;
        {
            std::vector<RawConnection> storm;
            for (int i = 0; i < 80; ++i) storm.emplace_back(server.PagePort);
            if (c.AcceptFailuresSaid > 0) {
                // Held until the program has run out of descriptors.
                QElapsedTimer clock;
                clock.start();
                while (!errors.contains("cannot accept page connections") && clock.elapsed() < 30'000) {
                    server.Process().waitForReadyRead(100);
                    errors += server.Errors();
                }
            } else {
                // The cap leaves nothing to be seen from outside: a while for
                // the program to take what it allows. A slow run tests less
                // here, but cannot fail for it.
                QThread::msleep(600);
            }
        }
        const auto page = RawConnection(server.PagePort).Talk(GetRequest("/top50.asp?size=1"), 5000);
        EXPECT_TRUE(page.Answer.startsWith("HTTP/1.1 200")) << page.Answer.left(80).toStdString();
        server.StopWith(SIGTERM);
        errors += server.Errors();
        EXPECT_EQ(errors.count("cannot accept page connections"), c.AcceptFailuresSaid);
    }
}

// A stopped program cannot read, so its receive buffer overflows: the stop
// line must count what the system dropped, and the refusals by reason.
TEST(ServerProgramTest, TheStopLineCountsDatagramsTheSystemDroppedAndRefusalsByReason) {
    quandrelo::testing::ServerTestApplication();
    QTemporaryDir folder;
    RunningServer server(folder);
    ASSERT_TRUE(server.WaitUntilListening());

    constexpr int kJunk = 7, kGood = 40'000;
    QUdpSocket sender;
    server.Signal(SIGSTOP);
    for (int i = 0; i < kJunk; ++i) sender.writeDatagram("junk", QHostAddress::LocalHost, server.ScorePort);
    const QByteArray good = GameDatagram(1, "Flood", "", 10);
    for (int i = 0; i < kGood; ++i) sender.writeDatagram(good, QHostAddress::LocalHost, server.ScorePort);
    server.Signal(SIGCONT);
    const QString said = server.StopWith(SIGTERM);

    const QRegularExpression line("(\\d+) received, (\\d+) stored, (\\d+) refused, 0 not stored, (\\d+) dropped by the system");
    const auto match = line.match(said);
    ASSERT_TRUE(match.hasMatch()) << said.toStdString();
    const int received = match.captured(1).toInt(), dropped = match.captured(4).toInt();
    EXPECT_GT(dropped, 0);
    EXPECT_EQ(received + dropped, kJunk + kGood);
    EXPECT_EQ(match.captured(2).toInt(), received - kJunk);
    EXPECT_EQ(match.captured(3).toInt(), kJunk);
    EXPECT_TRUE(said.contains(QString("refused: %1 not 81 bytes long").arg(kJunk))) << said.toStdString();
}

enum class Engine { SQLite, PostgreSQL };

class LockedDatabaseTest : public ::testing::TestWithParam<Engine> {};

// Another program holds the scores table's write lock: the pages must still
// be served at once, and the scores stored once the lock is released.
TEST_P(LockedDatabaseTest, PagesAreServedWhileAnotherProgramHoldsTheScoresLocked) {
    quandrelo::testing::ServerTestApplication();
    QTemporaryDir folder;
    std::unique_ptr<quandrelo::testing::PrivatePostgres> postgres;
    QStringList arguments;
    if (GetParam() == Engine::PostgreSQL) {
        QString why;
        bool installed = true;
        postgres = quandrelo::testing::PrivatePostgres::Start(&why, &installed);
        if (!installed) GTEST_SKIP() << why.toStdString();
        ASSERT_TRUE(postgres) << why.toStdString();
        arguments << "--database" << postgres->Url();
    }
    RunningServer server(folder, arguments);
    ASSERT_TRUE(server.WaitUntilListening());

    QSqlDatabase locker;
    if (postgres) {
        locker = QSqlDatabase::addDatabase("QPSQL", "locker");
        const auto target = postgres->Target();
        locker.setHostName(target.Host);
        locker.setPort(target.Port);
        locker.setUserName(target.User);
        locker.setDatabaseName(target.DatabaseName);
    } else {
        locker = QSqlDatabase::addDatabase("QSQLITE", "locker");
        locker.setDatabaseName(folder.filePath("quandrelo-server/scores.sqlite"));
    }
    ASSERT_TRUE(locker.open());
    QSqlQuery lock(locker);
    ASSERT_TRUE(postgres ? lock.exec("BEGIN") && lock.exec("LOCK TABLE scores IN EXCLUSIVE MODE")
                         : lock.exec("BEGIN IMMEDIATE"));

    QUdpSocket sender;
    for (int i = 1; i <= 5; ++i)
        sender.writeDatagram(GameDatagram(1, QString("Held %1").arg(i), "", 100 * i), QHostAddress::LocalHost,
                             server.ScorePort);
    QThread::msleep(300);
    const auto whileLocked = RawConnection(server.PagePort).Talk(GetRequest("/top50.asp?size=1"), 2000);
    EXPECT_TRUE(whileLocked.Answer.startsWith("HTTP/1.1 200")) << whileLocked.Answer.left(80).toStdString();
    EXPECT_FALSE(whileLocked.Answer.contains("Held"));

    EXPECT_TRUE(lock.exec("ROLLBACK"));
    const QByteArray after = FetchOnceItShows(server.PagePort, "/top50.asp?size=1", {"Held 1", "Held 5"});
    EXPECT_TRUE(after.contains("Held 5") && after.contains("Held 1"));
    EXPECT_TRUE(server.StopWith(SIGTERM).contains("5 received, 5 stored, 0 refused, 0 not stored"));
    lock = QSqlQuery();
    locker = QSqlDatabase();
    QSqlDatabase::removeDatabase("locker");
}

INSTANTIATE_TEST_SUITE_P(Engines, LockedDatabaseTest, ::testing::Values(Engine::SQLite, Engine::PostgreSQL),
                         [](const auto& info) { return info.param == Engine::SQLite ? "SQLite" : "PostgreSQL"; });

QString Chromium() {
    for (const char* name : {"chromium", "chromium-browser", "google-chrome"})
        if (const QString path = QStandardPaths::findExecutable(name); !path.isEmpty()) return path;
    return {};
}

QByteArray RunChromium(const QString& program, const QTemporaryDir& profile, const QStringList& what) {
    QProcess chromium;
    chromium.start(program, QStringList{"--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                                        "--disable-background-networking", "--disable-component-update",
                                        "--disable-sync", "--hide-scrollbars",
                                        "--user-data-dir=" + profile.path()} +
                                what);
    chromium.waitForFinished(30'000);
    return chromium.readAllStandardOutput();
}

TEST(ServerProgramTest, ThePageShowsItsRowsInAHeadlessBrowser) {
    quandrelo::testing::ServerTestApplication();
    const QString chromium = Chromium();
    if (chromium.isEmpty()) GTEST_SKIP() << "Chromium is not installed (tools/setup installs package chromium)";
    QTemporaryDir folder, profile;
    RunningServer server(folder);
    ASSERT_TRUE(server.WaitUntilListening());

    QUdpSocket sender;
    const QString players[] = {"Hedda", "Tomas <3", "Zo\u00eb", "Anonymous"};
    for (int i = 0; i < 4; ++i)
        sender.writeDatagram(GameDatagram(3, players[i], "hidden@example.org", 4000 - 100 * i), QHostAddress::LocalHost,
                             server.ScorePort);
    const QByteArray stored = FetchOnceItShows(server.PagePort, "/top50.asp?size=3", {"<td class=\"rank\">4</td>"});
    ASSERT_TRUE(stored.contains("<td class=\"rank\">4</td>")) << stored.toStdString();

    const QString page = QString("http://127.0.0.1:%1/top50.asp?size=3").arg(server.PagePort);
    const QString dom = QString::fromUtf8(RunChromium(chromium, profile, {"--dump-dom", page}));
    EXPECT_TRUE(dom.contains("<title>Quandrelo World Top 50 - Large</title>")) << dom.toStdString();
    for (int i = 0; i < 4; ++i) {
        const QString shown = QString(players[i]).replace("<", "&lt;");
        EXPECT_TRUE(dom.contains(QString("<td class=\"rank\">%1</td><td class=\"name\">%2</td><td class=\"score\">%3</td>")
                                     .arg(QString::number(i + 1), shown, QString::number(4000 - 100 * i))))
            << "row " << i + 1;
    }
    EXPECT_FALSE(dom.contains("hidden@example.org"));

    const QString shot = folder.filePath("top50.png");
    RunChromium(chromium, profile, {"--screenshot=" + shot, "--window-size=420,900", page});
    const QImage image(shot);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(420, 900));
    int drawn = 0;  // pixels that are not the black ground: buttons, table, text
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4) drawn += qGray(image.pixel(x, y)) > 40 ? 1 : 0;
    EXPECT_GT(drawn, image.width() * image.height() / 16 / 20) << "hardly anything drawn";
    server.StopWith(SIGTERM);
}

}  // namespace

namespace {

// A ZIP is packed aside when first asked for: until it is, the answer is
// 503 and the browser asks again.
QByteArray Fetch(uint16_t port, const QByteArray& target) {
    QElapsedTimer clock;
    clock.start();
    QByteArray answer = RawConnection(port).Talk(GetRequest(target), 5000).Answer;
    while (answer.startsWith("HTTP/1.1 503") && clock.elapsed() < 60'000) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // polling, as QTRY_VERIFY does
        answer = RawConnection(port).Talk(GetRequest(target), 5000).Answer;
    }
    return answer;
}

QByteArray BodyOf(const QByteArray& answer) { return answer.mid(answer.indexOf("\r\n\r\n") + 4); }

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray Picture(QSize size, QColor colour, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Pixels near `colour` in a screenshot, every fourth in each direction.
int PixelsLike(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4) {
            const QColor seen = image.pixelColor(x, y);
            count += std::abs(seen.red() - colour.red()) + std::abs(seen.green() - colour.green()) +
                                 std::abs(seen.blue() - colour.blue()) < 60
                         ? 1
                         : 0;
        }
    return count;
}

}  // namespace

// A folder of sets as a club serves it: the page shows each set's pictures,
// author and download in a real browser, the ZIP unpacks to the set's files,
// and no address reaches anything outside the folder.
TEST(ServerProgramTest, ThePlimSetPageShowsEachSetAndItsZipUnpacksToTheSetsFiles) {
    quandrelo::testing::ServerTestApplication();
    const QString chromium = Chromium();
    const QString unzip = QStandardPaths::findExecutable("unzip");
    if (chromium.isEmpty() || unzip.isEmpty()) GTEST_SKIP() << "tools/setup installs chromium and unzip";
    QTemporaryDir outside, profile;
    const QString sets = outside.filePath("sets");
    ASSERT_TRUE(QDir().mkpath(sets + "/Greenery") && QDir().mkpath(sets + "/Bare") && QDir().mkpath(outside.filePath("away")));
    const std::map<QString, QByteArray> files = {
        {"background.jpg", Picture({720, 480}, QColor(0, 200, 0), "JPG")},
        {"blocks.bmp", Picture({300, 30}, QColor(0, 0, 255), "BMP")},
        {"author.txt", "Jo <Painter>\r\nGreenery Set\r\n65535\r\n"},
        {"clear.wav", QByteArray(5000, '\x11')},
    };
    for (const auto& [name, bytes] : files) WriteFile(sets + "/Greenery/" + name, bytes);
    WriteFile(sets + "/Bare/author.txt", "Nobody\r\n");
    WriteFile(outside.filePath("secret.txt"), "the secret");
    WriteFile(outside.filePath("away/blocks.bmp"), "the secret");
    ASSERT_TRUE(QFile::link(outside.filePath("secret.txt"), sets + "/Greenery/secret.wav"));
    ASSERT_TRUE(QFile::link(outside.filePath("away"), sets + "/Away"));

    QTemporaryDir folder;
    RunningServer server(folder, {"--plimsets", sets});
    ASSERT_TRUE(server.WaitUntilListening()) << server.Errors().toStdString();

    const QString page = QString("http://127.0.0.1:%1/plimsets/").arg(server.PagePort);
    const QString dom = QString::fromUtf8(RunChromium(chromium, profile, {"--dump-dom", page}));
    EXPECT_TRUE(dom.contains("<h2>Greenery Set</h2>")) << dom.toStdString();
    EXPECT_TRUE(dom.contains("by Jo &lt;Painter&gt;"));
    EXPECT_TRUE(dom.contains("href=\"/plimsets/Greenery.zip\""));
    EXPECT_TRUE(dom.contains("<h2>Bare</h2>"));
    EXPECT_FALSE(dom.contains("Away"));
    const QString shot = folder.filePath("sets.png");
    RunChromium(chromium, profile, {"--screenshot=" + shot, "--window-size=800,1000", page});
    const QImage image(shot);
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(PixelsLike(image, QColor(0, 200, 0)), 2000) << "the background is not shown";
    EXPECT_GT(PixelsLike(image, QColor(0, 0, 255)), 150) << "the block strip is not shown";

    const QByteArray zip = Fetch(server.PagePort, "/plimsets/Greenery.zip");
    EXPECT_TRUE(zip.contains("Content-Type: application/zip")) << zip.left(300).toStdString();
    WriteFile(folder.filePath("Greenery.zip"), BodyOf(zip));
    QProcess unpacking;
    unpacking.start(unzip, {"-q", folder.filePath("Greenery.zip"), "-d", folder.filePath("unpacked")});
    ASSERT_TRUE(unpacking.waitForFinished(10'000));
    EXPECT_EQ(unpacking.exitCode(), 0);
    const QDir unpacked(folder.filePath("unpacked/Greenery"));
    EXPECT_EQ(unpacked.entryList(QDir::Files, QDir::Name),
              (QStringList{"author.txt", "background.jpg", "blocks.bmp", "clear.wav"}));
    for (const auto& [name, bytes] : files) {
        QFile file(unpacked.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(file.readAll(), bytes) << name.toStdString();
    }

    for (const char* target : {"/plimsets/../secret.txt", "/plimsets/..%2Fsecret.txt", "/plimsets/%2E%2E/secret.txt",
                               "/plimsets/Greenery/../../secret.txt", "/plimsets/Greenery/secret.wav",
                               "/plimsets/Away.zip", "/plimsets/Away/blocks.bmp", "/plimsets/..%2Faway.zip",
                               "/plimsets/%2Ftmp.zip", "/plimsets/Greenery/author.txt", "/plimsets/Nowhere.zip"}) {
        SCOPED_TRACE(target);
        const QByteArray answer = Fetch(server.PagePort, target);
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 404")) << answer.left(40).toStdString();
        EXPECT_FALSE(answer.contains("the secret"));
    }
    server.StopWith(SIGTERM);
}

// Two servers, one PostgreSQL database, each taking scores and games: both
// serve the same lists.
TEST(ServerProgramTest, TwoServersOnOneDatabaseServeTheSameLists) {
    quandrelo::testing::ServerTestApplication();
    QString why;
    bool installed = true;
    const auto postgres = quandrelo::testing::PrivatePostgres::Start(&why, &installed);
    if (!installed) GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(postgres) << why.toStdString();
    QTemporaryDir folderA, folderB;
    RunningServer a(folderA, {"--database", postgres->Url()});
    RunningServer b(folderB, {"--database", postgres->Url()});
    ASSERT_TRUE(a.WaitUntilListening()) << a.Errors().toStdString();
    ASSERT_TRUE(b.WaitUntilListening()) << b.Errors().toStdString();

    const quandrelo::GameRecord game =
        quandrelo::testing::PlayToTheEnd({2, 4, 31337, std::nullopt}, quandrelo::testing::Taking::Largest);
    const int32_t total = quandrelo::ReplayGameRecord(game).Result->Total;
    const QByteArray score = quandrelo::BuildScoreRecord(2, "Shared", "", total);
    QUdpSocket sender;
    sender.writeDatagram(score, QHostAddress::LocalHost, b.ScorePort);
    sender.writeDatagram(*quandrelo::BuildGameRecordDatagram(score, game), QHostAddress::LocalHost, b.ScorePort);
    for (int i = 0; i < 20; ++i) {
        sender.writeDatagram(GameDatagram(2, QString("From A %1").arg(i), "", 100 + i), QHostAddress::LocalHost, a.ScorePort);
        sender.writeDatagram(GameDatagram(2, QString("From B %1").arg(i), "", 200 + i), QHostAddress::LocalHost, b.ScorePort);
    }

    const QByteArray fromA = BodyOf(FetchOnceItShows(a.PagePort, "/top50.asp?size=2", {"From A 19", "From B 19", "Shared <span"}));
    const QByteArray fromB = BodyOf(Fetch(b.PagePort, "/top50.asp?size=2"));
    EXPECT_EQ(fromA, fromB);
    EXPECT_EQ(fromA.count("<tr><td class=\"rank\">"), 41) << fromA.toStdString();
    EXPECT_EQ(fromA.count("Shared"), 1);
    EXPECT_EQ(BodyOf(Fetch(a.PagePort, "/top50.json?size=2&checked=1")),
              BodyOf(Fetch(b.PagePort, "/top50.json?size=2&checked=1")));
    EXPECT_TRUE(a.StopWith(SIGTERM).contains("20 received, 20 stored"));
    EXPECT_TRUE(b.StopWith(SIGTERM).contains("22 received, 22 stored"));
}
