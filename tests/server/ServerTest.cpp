// SPDX-License-Identifier: GPL-3.0-or-later
// The server in this process, on loopback ports chosen at run time: datagrams
// go in through a real UDP socket and pages come out through real HTTP.

#include "server/CompetitionServer.h"
#include "GameDatagram.h"
#include "RawHttp.h"
#include "ServerTestApplication.h"
#include "online/GameRecordDatagram.h"
#include "online/OnlineScoreSubmission.h"
#include "online/ScoreRecord.h"
#include "online/UdpDatagramSender.h"
#include "online/WebLinks.h"
#include "platform/DesktopOpener.h"
#include "game/Game.h"
#include "support/ChosenTurns.h"
#include "support/FixedOnlineAddresses.h"
#include "support/RecordingOpener.h"
#include "support/SilentPorts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <future>

using namespace quandrelo::server;
using quandrelo::testing::GameDatagram;
using quandrelo::testing::GetRequest;
using quandrelo::testing::ChooseTurn;
using quandrelo::testing::PlayToTheEnd;
using quandrelo::testing::RawConnection;
using quandrelo::testing::Taking;

namespace {

struct Fetched {
    int Status = 0;
    QByteArray ContentType;
    QString Body;
};

// Runs `talk` on a thread of its own while this thread's event loop runs, so
// a test holds whichever thread serves the pages.
template <typename Talk>
auto WhileServing(Talk talk) {
    auto result = std::async(std::launch::async, talk);
    while (result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return result.get();
}

class ServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        options_.ScorePort = 0;
        options_.PagePort = 0;
        options_.Database.FilePath = folder_.filePath("scores.sqlite");
        options_.Pages.Timeout = std::chrono::seconds(1);
        options_.Senders.PerSecond = 0;  // the tests send from one address; one of them sets a limit
        Restart();
    }

    void Restart() {
        if (server_) server_->Stop();
        server_.reset();
        CompetitionServer::Failure failure;
        server_ = CompetitionServer::Start(options_, &failure);
        ASSERT_TRUE(server_) << failure.Message.toStdString();
    }

    void Send(const QByteArray& datagram) {
        ASSERT_EQ(sender_.writeDatagram(datagram, QHostAddress::LocalHost, server_->Receiver().Port()),
                  datagram.size());
    }

    // Runs the event loop until the server has read that many datagrams and
    // stored or refused each.
    void WaitForSettled(uint64_t count) {
        QElapsedTimer clock;
        clock.start();
        auto settled = [&] {
            const ReceiverCounts counts = server_->Receiver().Counts();
            return counts.Received >= count && counts.Stored + counts.Refused >= count;
        };
        while (!settled() && clock.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_EQ(server_->Receiver().Counts().Received, count);
        ASSERT_TRUE(settled());
    }

    Fetched Fetch(const QString& pathAndQuery) {
        QNetworkRequest request(QUrl(QString("http://127.0.0.1:%1%2").arg(server_->Pages().Port()).arg(pathAndQuery)));
        QNetworkReply* reply = network_.get(request);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
        Fetched fetched;
        fetched.Status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        fetched.ContentType = reply->rawHeader("Content-Type");
        fetched.Body = QString::fromUtf8(reply->readAll());
        reply->deleteLater();
        return fetched;
    }

    // A game played to its end on the board of `code` and sent as the game
    // sends it: its score, then its record, with the player's key if any.
    int32_t SendGame(const quandrelo::BoardCode& code, const char* name, const QByteArray& key = {}) {
        const quandrelo::GameRecord game = PlayToTheEnd(code, Taking::Largest);
        const int32_t total = quandrelo::ReplayGameRecord(game).Result->Total;
        const QByteArray score = quandrelo::BuildScoreRecord(code.SizeOption, name, "", total);
        Send(score);
        Send(*quandrelo::BuildGameRecordDatagram(score, game, key));
        return total;
    }

    uint64_t RefusedFor(const char* reason) {
        const ReceiverCounts counts = server_->Receiver().Counts();
        const auto found = counts.RefusedBy.find(reason);
        return found == counts.RefusedBy.end() ? 0 : found->second;
    }

    static QString Row(int rank, const QString& name, int64_t score) {
        return QString("<tr><td class=\"rank\">%1</td><td class=\"name\">%2</td><td class=\"score\">%3</td></tr>")
            .arg(QString::number(rank), name, QString::number(score));
    }

    // First member: the sockets and the network manager below need the application.
    bool applicationMade_ = (quandrelo::testing::ServerTestApplication(), true);
    QTemporaryDir folder_;
    ServerOptions options_;
    std::unique_ptr<CompetitionServer> server_;
    QUdpSocket sender_;
    QNetworkAccessManager network_;
};

TEST_F(ServerTest, AScoreSentAsTheGameSendsItAppearsAtItsRankWithoutTheAddress) {
    Send(GameDatagram(2, "Anonymous", "Anonymous", 1234));
    Send(GameDatagram(2, "Best Player Of All Time", "best@example.org", 59'000));
    Send(GameDatagram(2, QString::fromUtf8("Zoë"), "zoe@example.org", 1234));
    Send(GameDatagram(3, "Other Size", "other@example.org", 50'000));
    WaitForSettled(4);
    EXPECT_EQ(server_->Receiver().Counts().Stored, 4u);

    const Fetched page = Fetch("/top50.asp?size=2");
    EXPECT_EQ(page.Status, 200);
    EXPECT_EQ(page.ContentType, "text/html; charset=utf-8");
    EXPECT_TRUE(page.Body.contains(Row(1, "Best Player Of All T", 59'000)));
    EXPECT_TRUE(page.Body.contains(Row(2, "Anonymous", 1234)));
    EXPECT_TRUE(page.Body.contains(Row(3, QString::fromUtf8("Zoë"), 1234)));
    EXPECT_TRUE(page.Body.contains("Medium"));
    EXPECT_FALSE(page.Body.contains("Other Size"));
    EXPECT_FALSE(page.Body.contains("example.org"));
    for (int size = 1; size <= 5; ++size)
        EXPECT_TRUE(page.Body.contains(QString("href=\"/top50.asp?size=%1\"").arg(size)));
}

// A game played with the game's own rules and sent by its own sending code
// at its end, against a running server: it arrives checked, and shows once,
// ticked, at its rank on the very page the game opens.
TEST_F(ServerTest, ARealGameSentByTheGameArrivesCheckedAndTickedOnThePageTheGameOpens) {
    Send(GameDatagram(1, "Leader", "", 29'000));
    WaitForSettled(1);

    quandrelo::GameState state;
    quandrelo::Options options;
    quandrelo::LifetimeCounters counters;
    quandrelo::HighScoreTable highScores;
    options.CompeteOnline = true;
    options.OnlineUserName = "Played For Real";
    quandrelo::testing::FixedOnlineAddresses addresses;
    addresses.scoreServer = QStringLiteral("127.0.0.1");
    addresses.scorePort = server_->Receiver().Port();
    addresses.homePage = QString("http://127.0.0.1:%1").arg(server_->Pages().Port());
    quandrelo::testing::SilentPorts silent;
    quandrelo::UdpDatagramSender sender;
    quandrelo::OnlineScoreSubmission submission(state, options, addresses, sender, silent);
    quandrelo::GamePorts ports = silent.Ports();
    ports.Online = &submission;
    quandrelo::Game game(state, options, counters, highScores, ports);
    ASSERT_TRUE(game.NewGame(quandrelo::GameStart{quandrelo::BoardCode{1, 3, 777, std::nullopt}}));
    while (state.GameInProgress) {
        const auto turn = ChooseTurn(state.Board, state.OneBombs, Taking::Largest);
        ASSERT_TRUE(turn);
        game.ClickCell(turn->Column, turn->Row);
    }
    ASSERT_GT(state.Score, 0);
    WaitForSettled(3);
    EXPECT_EQ(server_->Receiver().Counts().Refused, 0u);

    quandrelo::testing::RecordingOpener opener;
    const QUrl page = quandrelo::WebLinks(state, addresses, opener, "/nowhere/").WorldTop50Target();
    ASSERT_EQ(page.host(), "127.0.0.1");
    const Fetched fetched = Fetch(page.path() + "?" + page.query());
    EXPECT_EQ(fetched.Status, 200);
    EXPECT_TRUE(fetched.Body.contains(Row(1, "Leader", 29'000)));
    const QString tick = QString("Played For Real <span class=\"tick\" title=\"Checked: the server played this game "
                                 "again on board S3-");
    EXPECT_TRUE(fetched.Body.contains("<td class=\"rank\">2</td><td class=\"name\">" + tick)) << fetched.Body.toStdString();
    EXPECT_EQ(fetched.Body.count("Played For Real"), 1);
    // What a tick means, said where it is shown: not who played, nor whether a solver did.
    EXPECT_TRUE(fetched.Body.contains("does not prove who played it, or whether a solver did"));
    EXPECT_TRUE(fetched.Body.contains(QString("<td class=\"score\">%1</td>").arg(state.Score)));

    const Fetched checkedOnly = Fetch("/top50.asp?size=1&checked=1");
    EXPECT_TRUE(checkedOnly.Body.contains(tick));
    EXPECT_FALSE(checkedOnly.Body.contains("Leader"));
}

TEST_F(ServerTest, HostileDatagramsAreDroppedOrStoredHarmlesslyAndTheServerKeepsServing) {
    const QByteArray good = GameDatagram(1, "Fine", "", 10);
    struct Case {
        const char* What;
        QByteArray Datagram;
        bool Stored;
    };
    const Case cases[] = {
        {"short", good.left(40), false},
        {"long", good + QByteArray(1000, 'x'), false},
        {"binary", QByteArray::fromHex("00ff10ee") + QByteArray(77, '\x01'), false},
        {"size digit 0", GameDatagram(0, "Zero", "", 10), false},
        {"size digit 9", GameDatagram(9, "Nine", "", 10), false},
        {"letters in the score", good.left(72) + "12345abcde", false},
        {"SQL in the name", GameDatagram(1, "'; DROP TABLE scores", "", 30), true},
        {"HTML in the name", GameDatagram(1, "<b>&amp;</b>", "", 20), true},
        {"good", good, true},
    };
    uint64_t stored = 0;
    for (const Case& c : cases) {
        Send(c.Datagram);
        stored += c.Stored ? 1 : 0;
    }
    WaitForSettled(std::size(cases));

    const ReceiverCounts counts = server_->Receiver().Counts();
    EXPECT_EQ(counts.Stored, stored);
    EXPECT_EQ(counts.Refused, std::size(cases) - stored);
    const Fetched page = Fetch("/top50.asp?size=1");
    ASSERT_EQ(page.Status, 200);
    EXPECT_TRUE(page.Body.contains(Row(1, "&#39;; DROP TABLE scores", 30)));
    EXPECT_TRUE(page.Body.contains(Row(2, "&lt;b&gt;&amp;amp;&lt;/b&gt;", 20)));
    EXPECT_TRUE(page.Body.contains(Row(3, "Fine", 10)));
    EXPECT_FALSE(page.Body.contains("Zero"));
    EXPECT_FALSE(page.Body.contains("Nine"));
}

// One player sending as fast as they can: ten at once, then one a second;
// another address is not held back by it.
TEST_F(ServerTest, AFloodFromOnePlayerIsBoundedAndCountedWhileOthersGetThrough) {
    options_.Senders = {1, 10};
    Restart();
    constexpr int kFlood = 300;
    for (int i = 0; i < kFlood; ++i) Send(GameDatagram(1, "Flood", "", 100 + i));
    QUdpSocket elsewhere;
    ASSERT_TRUE(elsewhere.bind(QHostAddress("127.0.0.2"), 0));
    elsewhere.writeDatagram(GameDatagram(1, "Elsewhere", "", 50), QHostAddress::LocalHost, server_->Receiver().Port());
    WaitForSettled(kFlood + 1);

    const ReceiverCounts counts = server_->Receiver().Counts();
    EXPECT_LE(counts.Stored, 12u);  // ten at once, and what a second or so let through
    EXPECT_GE(counts.Stored, 11u);
    EXPECT_EQ(counts.RefusedBy.at("over the sender's limit of records a second"), kFlood + 1 - counts.Stored);
    EXPECT_TRUE(Fetch("/top50.asp?size=1").Body.contains("Elsewhere"));
}

// Junk "from" a player's address (anyone can forge the source of a datagram)
// spends nothing of that player's allowance: their next game gets through,
// score and record, as does another player's behind the same address.
TEST_F(ServerTest, JunkFromAPlayersAddressDoesNotSpendTheirAllowance) {
    options_.Senders = {0.001, 10};
    Restart();
    for (int i = 0; i < 11; ++i) Send(QByteArray(1, 'x'));
    for (int i = 0; i < 11; ++i) Send(QByteArray("QGR2") + QByteArray(40, 'z'));
    SendGame({1, 3, 4242, std::nullopt}, "Real Player", QByteArray(32, 'a'));
    SendGame({1, 3, 4243, std::nullopt}, "Club Mate", QByteArray(32, 'b'));
    WaitForSettled(26);
    EXPECT_EQ(server_->Receiver().Counts().Stored, 4u);
    EXPECT_EQ(RefusedFor("over the sender's limit of records a second"), 0u);
}

// Many players (or many forged addresses) at once: the server plays again
// and stores no more checked games a second than its own bound, and says how
// many it refused so.
TEST_F(ServerTest, CheckedGamesBeyondTheServersOwnBoundAreRefusedAndCounted) {
    options_.Work.CheckedGames = {0.001, 5};
    Restart();
    constexpr int kGames = 12;
    for (int i = 0; i < kGames; ++i)
        SendGame({1, 3, 9000 + static_cast<uint64_t>(i), std::nullopt}, QString("Player %1").arg(i).toLatin1().constData());
    WaitForSettled(2 * kGames);
    EXPECT_EQ(RefusedFor("over the server's limit of checked games a second"), kGames - 5u);
    EXPECT_EQ(QJsonDocument::fromJson(Fetch("/top50.json?size=1&checked=1").Body.toUtf8())["scores"].toArray().size(), 5);
}

// A name belongs to the first player's key that sent a checked game under
// it; the default name belongs to no one; one game is listed under one name.
TEST_F(ServerTest, ANameIsBoundToTheFirstKeyAndAGameIsListedUnderOneName) {
    const QByteArray ada(32, 'a'), eve(32, 'e');
    SendGame({1, 3, 1, std::nullopt}, "Ada", ada);
    WaitForSettled(2);
    SendGame({1, 3, 2, std::nullopt}, "Ada", eve);   // another key
    SendGame({1, 3, 3, std::nullopt}, "Ada");        // no key: the first version
    SendGame({1, 3, 4, std::nullopt}, "Ada", ada);   // Ada again
    SendGame({1, 3, 5, std::nullopt}, "Anonymous", eve);
    SendGame({1, 3, 1, std::nullopt}, "Eve", eve);   // Ada's game under another name
    WaitForSettled(12);

    EXPECT_EQ(RefusedFor("checked game under a name another player's key holds"), 2u);
    EXPECT_EQ(RefusedFor("checked game under no name of its own"), 1u);
    EXPECT_EQ(RefusedFor("checked game already stored under another name"), 1u);
    const QJsonArray checked =
        QJsonDocument::fromJson(Fetch("/top50.json?size=1&checked=1").Body.toUtf8())["scores"].toArray();
    ASSERT_EQ(checked.size(), 2);
    for (const auto& row : checked) EXPECT_EQ(row.toObject()["name"].toString(), "Ada");
    // The refused games' scores stay, unchecked, as scores alone do.
    EXPECT_EQ(QJsonDocument::fromJson(Fetch("/top50.json?size=1").Body.toUtf8())["scores"].toArray().size(), 6);
}

// Games on today's board, sent as the game sends them, make today's list;
// the JSON lists say the same for other programs.
TEST_F(ServerTest, TodaysBoardGamesMakeTheDailyListAndTheListsComeAsJson) {
    const QDate today = QDateTime::currentDateTimeUtc().date();
    const auto day = static_cast<int32_t>(QDate(1970, 1, 1).daysTo(today));
    // Today's board changes every day, and a simple game on it may end below
    // nothing, which no game sends: the first number of block types whose
    // game scores.
    quandrelo::GameRecord game;
    int32_t total = 0;
    for (const int types : {5, 4, 6, 3, 7}) {
        game = PlayToTheEnd(quandrelo::DailyBoardCode(2, static_cast<uint8_t>(types), day), Taking::Largest);
        total = quandrelo::ReplayGameRecord(game).Result->Total;
        if (total > 0) break;
    }
    ASSERT_GT(total, 0);
    const QByteArray score = quandrelo::BuildScoreRecord(2, "Daily Player", "", total);
    Send(score);
    Send(*quandrelo::BuildGameRecordDatagram(score, game));
    Send(GameDatagram(2, "Unchecked", "", total + 1));
    WaitForSettled(3);

    const Fetched page = Fetch("/daily.asp?size=2");
    EXPECT_EQ(page.Status, 200);
    EXPECT_TRUE(page.Body.contains("Today&#8217;s Top 50"));
    EXPECT_TRUE(page.Body.contains("Daily Player <span class=\"tick\""));
    EXPECT_FALSE(page.Body.contains("Unchecked"));
    EXPECT_EQ(Fetch("/daily.asp?date=" + today.toString(Qt::ISODate) + "&size=2").Body, page.Body);
    EXPECT_FALSE(Fetch("/daily.asp?date=" + today.addDays(-1).toString(Qt::ISODate) + "&size=2").Body.contains("Daily Player"));

    const Fetched daily = Fetch("/daily.json?size=2");
    EXPECT_EQ(daily.ContentType, "application/json");
    const QJsonObject list = QJsonDocument::fromJson(daily.Body.toUtf8()).object();
    EXPECT_EQ(list["date"].toString(), today.toString(Qt::ISODate));
    ASSERT_EQ(list["scores"].toArray().size(), 1);
    const QJsonObject first = list["scores"].toArray()[0].toObject();
    EXPECT_EQ(first["name"].toString(), "Daily Player");
    EXPECT_EQ(first["score"].toInteger(), total);
    EXPECT_EQ(first["board"].toString().toStdString(), quandrelo::FormatBoardCode(game.Code));
    EXPECT_EQ(first["blockTypes"].toInt(), game.Code.BlockTypes);

    const QJsonArray every = QJsonDocument::fromJson(Fetch("/top50.json?size=2").Body.toUtf8())["scores"].toArray();
    ASSERT_EQ(every.size(), 2);
    EXPECT_EQ(every[0]["name"].toString(), "Unchecked");
    EXPECT_FALSE(every[0]["checked"].toBool());
    EXPECT_TRUE(every[1]["checked"].toBool());
    EXPECT_EQ(QJsonDocument::fromJson(Fetch("/top50.json?size=2&checked=1").Body.toUtf8())["scores"].toArray().size(), 1);

    for (const char* bad : {"/daily.asp?size=2&date=2026-13-01", "/daily.asp?size=2&date=20261201",
                            "/daily.json?size=2&date=x", "/daily.asp?date=2026-12-01", "/top50.asp?size=2&checked=yes"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(Fetch(bad).Status, 400);
    }
}

TEST_F(ServerTest, AMissingOrBadSizeGivesA400PageThatOffersEverySize) {
    const char* queries[] = {"",        "?size=",  "?size=0",        "?size=6",     "?size=x",
                             "?size=12", "?size=%31%32", "?size=1&size=2", "?size=%00", "?Size=2"};
    for (const char* query : queries) {
        SCOPED_TRACE(query);
        const Fetched page = Fetch(QString("/top50.asp") + query);
        EXPECT_EQ(page.Status, 400);
        EXPECT_TRUE(page.Body.contains("board size from 1 to 5"));
        EXPECT_TRUE(page.Body.contains("href=\"/top50.asp?size=5\""));
    }
}

TEST_F(ServerTest, TheWelcomePageLinksTheFiveSizesByTheGamesNames) {
    const Fetched welcome = Fetch("/");
    EXPECT_EQ(welcome.Status, 200);
    const char* names[] = {"Small", "Medium", "Large", "Huge", "GIGANTIC!"};
    for (int size = 1; size <= 5; ++size) {
        EXPECT_TRUE(welcome.Body.contains(QString("href=\"/top50.asp?size=%1\">%2").arg(size).arg(names[size - 1])));
        EXPECT_TRUE(Fetch(QString("/top50.asp?size=%1").arg(size)).Body.contains(names[size - 1]));
    }
    EXPECT_EQ(Fetch("/top50.asp?size=5").Body.contains("No scores for this size yet"), true);
    EXPECT_EQ(Fetch("/admin").Status, 404);
}

// Whatever a client sends, it gets an answer and a close, never silence on a
// held connection; and the server goes on serving everyone else.
TEST_F(ServerTest, MalformedOversizedAndBodyCarryingRequestsAreAnsweredAndClosed) {
    QByteArray headers;
    for (int i = 0; i < 200; ++i) headers += "X-Filler-" + QByteArray::number(i) + ": " + QByteArray(100, 'v') + "\r\n";
    struct Case {
        const char* What;
        QByteArray Request;
        const char* Status;
        bool HalfClose = false;
    };
    const Case cases[] = {
        {"binary junk", QByteArray::fromHex("160301020001000001fc0303") + QByteArray(300, '\x07'), "400"},
        {"a junk line", QByteArray("\x01\x02garbage\xff\r\n\r\n"), "400"},
        {"HTTP/0.9", "GET /\r\n", "400"},
        {"a header line without a colon", "GET / HTTP/1.1\r\nHost: x\r\nno colon here\r\n\r\n", "400"},
        {"a request line over 16 KiB", "GET /" + QByteArray(20'000, 'a') + " HTTP/1.1\r\n\r\n", "414"},
        {"an endless request line", "GET /" + QByteArray(8 << 20, 'a'), "414"},
        {"headers over 16 KiB", "GET / HTTP/1.1\r\nHost: x\r\n" + headers + "\r\n", "431"},
        {"one header line over 16 KiB", "GET / HTTP/1.1\r\nHost: x\r\nX-Long: " + QByteArray(20'000, 'v') + "\r\n\r\n",
         "431"},
        {"a body announced over 1 MiB", "GET / HTTP/1.1\r\nHost: x\r\nContent-Length: 2000000\r\n\r\n", "413"},
        {"HTTP/1.1 with no Host", "GET /top50.asp?size=1 HTTP/1.1\r\nConnection: close\r\n\r\n", "400"},
        {"HTTP/1.1 with two Hosts", "GET /top50.asp?size=1 HTTP/1.1\r\nHost: x\r\nHost: y\r\n\r\n", "400"},
        {"a body", "GET / HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhello", "413"},
        {"a bad chunked body", "GET / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nhello\r\n", "413"},
        {"a form sent", "POST /top50.asp HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\na=b", "405"},
        {"a request and a half-close", GetRequest("/top50.asp?size=1", ""), "200", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const auto outcome = WhileServing([&] {
            RawConnection connection(server_->Pages().Port());
            return connection.Talk(c.Request, 5000, c.HalfClose);
        });
        EXPECT_EQ(outcome.StatusLine().left(12), QByteArray("HTTP/1.1 ") + c.Status);
        EXPECT_TRUE(outcome.ClosedByServer);
    }
    EXPECT_EQ(Fetch("/top50.asp?size=2").Status, 200);
}

TEST_F(ServerTest, AConnectionThatIdlesOrTricklesIsClosedAfterTheTimeout) {
    const uint16_t port = server_->Pages().Port();
    const bool idleClosed = WhileServing([port] { return RawConnection(port).Talk("", 5000).ClosedByServer; });
    const bool trickleClosed = WhileServing([port] {
        return RawConnection(port).Trickle("GET / HTTP/1.1\r\nX-Slow: aaaaaaaaaaaaaaaaaaaaaaaa", 50, 5000);
    });
    const auto keptAlive = WhileServing([port] { return RawConnection(port).Talk(GetRequest("/", ""), 5000); });
    EXPECT_TRUE(idleClosed);
    EXPECT_TRUE(trickleClosed);
    EXPECT_TRUE(keptAlive.Answer.startsWith("HTTP/1.1 200"));
    EXPECT_TRUE(keptAlive.ClosedByServer);
}

// Connections past the cap wait to be taken rather than fail, and are served
// as soon as one of those before them ends.
TEST_F(ServerTest, ConnectionsBeyondTheCapWaitUntilOneEnds) {
    options_.Pages.MaxConnections = 2;
    options_.Pages.Timeout = std::chrono::seconds(10);
    Restart();
    const uint16_t port = server_->Pages().Port();
    auto first = std::make_unique<RawConnection>(port);
    RawConnection second(port), third(port);
    ASSERT_TRUE(third.Connected());
    const auto waiting = WhileServing([&] { return third.Talk(GetRequest("/"), 500); });
    EXPECT_TRUE(waiting.Answer.isEmpty());
    first.reset();
    const auto served = WhileServing([&] { return third.Talk("", 5000); });
    EXPECT_TRUE(served.Answer.startsWith("HTTP/1.1 200"));
}

// A set's ZIP is packed aside (the first ask is told to come back, and the
// page itself says so), then sent from its file; a download that keeps
// moving is never cut short, however long it takes, and a set that changes
// is packed again. The listing follows the folder as it changes.
TEST_F(ServerTest, AZipIsPackedAsideAndASlowDownloadThatKeepsMovingCompletes) {
    QTemporaryDir sets;
    ASSERT_TRUE(QDir().mkpath(sets.filePath("Big")));
    QByteArray noise(6 << 20, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(sets.filePath("Big/clear.wav"), noise);
    options_.PlimSets = sets.path();
    options_.Pages.Timeout = std::chrono::seconds(1);
    Restart();
    const uint16_t port = server_->Pages().Port();
    auto fetch = [port](const QByteArray& target) {
        return WhileServing([&] { return RawConnection(port).Talk(GetRequest(target), 5000); });
    };
    auto fetchOnce = [&](const QByteArray& target) {
        QElapsedTimer clock;
        clock.start();
        RawConnection::Outcome answer = fetch(target);
        while (answer.Answer.startsWith("HTTP/1.1 503") && clock.elapsed() < 60'000) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));  // polling, as QTRY_VERIFY does
            answer = fetch(target);
        }
        return answer;
    };

    const RawConnection::Outcome first = fetch("/plimsets/Big.zip");
    EXPECT_TRUE(first.Answer.startsWith("HTTP/1.1 503")) << first.StatusLine().toStdString();
    EXPECT_TRUE(first.Answer.contains("Retry-After: 2"));
    EXPECT_TRUE(first.Answer.contains("<meta http-equiv=\"refresh\" content=\"2\">"));
    ASSERT_TRUE(fetchOnce("/plimsets/Big.zip").Answer.startsWith("HTTP/1.1 200"));

    const RawConnection::Outcome slow = WhileServing([port] {
        return RawConnection(port).Sip(GetRequest("/plimsets/Big.zip"), 1 << 20, 60'000);
    });
    const qsizetype bodyAt = slow.Answer.indexOf("\r\n\r\n") + 4;
    ASSERT_GT(bodyAt, 4);
    const QByteArray header = slow.Answer.left(bodyAt);
    EXPECT_TRUE(header.startsWith("HTTP/1.1 200")) << header.toStdString();
    EXPECT_TRUE(header.contains("Content-Length: " + QByteArray::number(slow.Answer.size() - bodyAt)))
        << header.toStdString() << " and " << slow.Answer.size() - bodyAt << " bytes";
    EXPECT_GT(slow.Answer.size() - bodyAt, noise.size());

    // A changed set is packed again; a new set is listed.
    write(sets.filePath("Big/clear.wav"), "short now");
    ASSERT_TRUE(QDir().mkpath(sets.filePath("Newcomer")));
    write(sets.filePath("Newcomer/author.txt"), "Someone\r\n");
    const RawConnection::Outcome repacked = fetchOnce("/plimsets/Big.zip");
    EXPECT_TRUE(repacked.Answer.startsWith("HTTP/1.1 200"));
    EXPECT_LT(repacked.Answer.size(), 4096);
    EXPECT_TRUE(fetch("/plimsets/").Answer.contains("Newcomer"));
}

TEST(ServerStartTest, FailsWithAReasonAndItsOwnExitCodeWhenAPortIsTakenOrTheDatabaseWillNotOpen) {
    quandrelo::testing::ServerTestApplication();
    QTemporaryDir folder;
    QUdpSocket takenUdp;
    ASSERT_TRUE(takenUdp.bind(QHostAddress::LocalHost, 0));
    QTcpServer takenTcp;
    ASSERT_TRUE(takenTcp.listen(QHostAddress::LocalHost, 0));

    ServerOptions udpTaken;
    udpTaken.ScorePort = takenUdp.localPort();
    udpTaken.PagePort = 0;
    udpTaken.Database.FilePath = folder.filePath("a.sqlite");
    ServerOptions tcpTaken = udpTaken;
    tcpTaken.ScorePort = 0;
    tcpTaken.PagePort = takenTcp.serverPort();
    ServerOptions noDatabase = tcpTaken;
    noDatabase.PagePort = 0;
    noDatabase.Database.FilePath = folder.path();  // a folder

    struct Case {
        const char* What;
        ServerOptions Options;
        int ExitCode;
        const char* Says;
    };
    for (const Case& c : {Case{"UDP port taken", udpTaken, kExitPortInUse, "UDP"},
                          Case{"HTTP port taken", tcpTaken, kExitPortInUse, "HTTP"},
                          Case{"database a folder", noDatabase, kExitDatabase, "database"}}) {
        SCOPED_TRACE(c.What);
        CompetitionServer::Failure failure;
        EXPECT_FALSE(CompetitionServer::Start(c.Options, &failure));
        EXPECT_EQ(failure.ExitCode, c.ExitCode);
        EXPECT_TRUE(failure.Message.contains(c.Says)) << failure.Message.toStdString();
    }
}

}  // namespace
