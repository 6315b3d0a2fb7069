// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <memory>

#include "game/Game.h"
#include "game/SizeTable.h"
#include "online/OnlineAddresses.h"
#include "online/GameRecordDatagram.h"
#include "online/OnlineScoreSubmission.h"
#include "online/ScoreRecord.h"
#include "online/UdpDatagramSender.h"
#include "records/SettingsFixture.h"
#include "support/ChosenTurns.h"
#include "support/FixedOnlineAddresses.h"
#include "support/TestApplication.h"

namespace quandrelo::testing {
namespace {

// The competition server's address, pointed at the test's own listener. It
// is written as an address, not a name: a game's end waits only 400 ms for a
// name's answer, which a busy machine can miss, and name lookups have tests
// of their own.
class ListenerAddress final : public FixedOnlineAddresses {
public:
    QString ScoreServer() override { return host; }
    uint16_t ScorePort() override { return port; }
    QString host = QStringLiteral("127.0.0.1");
    uint16_t port = 0;
};

// A program whose settings live in a temporary folder, whose game sends its
// scores through the real UDP sender to a listener on loopback, and whose
// other ports record what happened.
struct OnlineFixture : ::testing::Test {
    OnlineFixture() {
        TestApplication();
        EXPECT_TRUE(listener.bind(QHostAddress::LocalHost, 0));
        address.port = listener.localPort();
        GamePorts ports = settings.records.fake.Ports();
        ports.Online = &submission;
        ports.Settings = settings.persistence.get();
        game = std::make_unique<Game>(records().state, records().options, records().counters, records().highScores,
                                      ports);
        records().options.OnlineUserName = "Anonymous";
        records().options.Email = "Anonymous";
    }

    GameFixture& records() { return settings.records; }

    // Plays a medium board of two matching blocks to its end with one click:
    // a complete game, scored above zero.
    void FinishAGame() {
        records().state.SizeOption = 2;
        records().SetBoard({"11"});
        records().state.GameInProgress = true;
        records().state.OneBombs = 0;
        game->ClickCell(1, 1);
        ASSERT_FALSE(records().state.GameInProgress);
    }

    // The datagrams the listener has received, waiting up to `patienceMs` for the first.
    std::vector<QNetworkDatagram> Received(int patienceMs = 2000) {
        std::vector<QNetworkDatagram> datagrams;
        if (!listener.hasPendingDatagrams()) listener.waitForReadyRead(patienceMs);
        while (listener.hasPendingDatagrams()) datagrams.push_back(listener.receiveDatagram());
        return datagrams;
    }

    SettingsFixture settings;
    QUdpSocket listener;
    ListenerAddress address;
    UdpDatagramSender sender;
    OnlineScoreSubmission submission{settings.records.state, settings.records.options, address, sender,
                                     settings.records.fake};
    std::unique_ptr<Game> game;
};

TEST_F(OnlineFixture, aFinishedGameSendsItsScoreThenItsGameRecordFromPort5554) {
    records().options.OnlineUserName = "Ada";
    records().options.Email = "ada@example.org";
    FinishAGame();
    const int32_t total = records().state.Score;
    ASSERT_GT(total, 0);

    const auto datagrams = Received();
    ASSERT_EQ(datagrams.size(), 2u);
    const QByteArray score = BuildScoreRecord(2, "Ada", "ada@example.org", total);
    EXPECT_EQ(datagrams[0].data(), score);
    EXPECT_EQ(datagrams[0].data().left(4), QByteArray("2Ada"));
    const std::string code = FormatBoardCode(records().state.Record.Code);
    EXPECT_EQ(datagrams[1].data(), "QGR1" + score + ";" + QByteArray::fromStdString(code) + ";00");
    for (const auto& datagram : datagrams) EXPECT_EQ(datagram.senderPort(), 5554);
    EXPECT_TRUE(records().options.CompeteOnline);
    EXPECT_TRUE(records().fake.messages.empty());
}

// With the player's key the record is the second version, which carries it;
// the score before it stays the classic 81 bytes, byte for byte.
TEST_F(OnlineFixture, theGameRecordCarriesThePlayersKeyAndTheScoreStaysAsItWas) {
    records().options.OnlineUserName = "Ada";
    address.playerKey = QStringLiteral("0123456789abcdef0123456789abcdef");
    FinishAGame();
    const auto datagrams = Received();
    ASSERT_EQ(datagrams.size(), 2u);
    const QByteArray score = BuildScoreRecord(2, "Ada", "Anonymous", records().state.Score);
    EXPECT_EQ(datagrams[0].data(), score);
    const std::string code = FormatBoardCode(records().state.Record.Code);
    EXPECT_EQ(datagrams[1].data(),
              "QGR20123456789abcdef0123456789abcdef" + score + ";" + QByteArray::fromStdString(code) + ";00");
}

TEST_F(OnlineFixture, theWorkedExampleArrivesAsItsExactBytes) {
    records().state.SizeOption = 2;
    records().state.Score = 1234;
    ASSERT_TRUE(submission.SubmitScore());
    const auto datagrams = Received();
    ASSERT_EQ(datagrams.size(), 2u);
    EXPECT_EQ(datagrams[0].data(),
              "2Anonymous" + QByteArray(11, ' ') + "Anonymous" + QByteArray(41, ' ') + "0000001234");
}

// An assisted or watched game never reaches the sending step; should one
// arrive here all the same, its record stays at home.
TEST_F(OnlineFixture, anAssistedOrWatchedGameSendsNoGameRecord) {
    records().state.SizeOption = 2;
    records().state.Score = 500;
    for (const bool assisted : {true, false}) {
        records().state.Assisted = assisted;
        records().state.Watching = !assisted;
        ASSERT_TRUE(submission.SubmitScore());
        const auto datagrams = Received();
        ASSERT_EQ(datagrams.size(), 1u);
        EXPECT_EQ(static_cast<std::size_t>(datagrams[0].data().size()), kScoreRecordLength);
    }
}

TEST_F(OnlineFixture, theLongestGameOnTheLargestBoardFitsOneDatagram) {
    ASSERT_EQ(LookUpSize(5)->Width * LookUpSize(5)->Height, kLargestBoardCells);
    records().state.SizeOption = 5;
    records().state.Score = 1;
    records().state.Record = PlayToTheEnd({5, 7, 4242, std::nullopt}, Taking::Smallest);
    ASSERT_TRUE(submission.SubmitScore());
    const auto datagrams = Received();
    ASSERT_EQ(datagrams.size(), 2u);
    EXPECT_LE(static_cast<std::size_t>(datagrams[1].data().size()), kLargestGameRecordDatagram);
    EXPECT_TRUE(datagrams[1].data().endsWith(QByteArray::fromStdString(FormatTurns(records().state.Record.Turns))));

    // Only a record swollen with typed charges is too long; it stays at home.
    records().state.Record.Turns.insert(records().state.Record.Turns.begin(), kLargestGameRecordDatagram,
                                        RecordedTurn::Charge(RecordedTurn::Kind::CountingCharge));
    ASSERT_TRUE(submission.SubmitScore());
    EXPECT_EQ(Received().size(), 1u);
}

struct Unsent {
    const char* name;
    bool competing;
    int32_t score;
};
void PrintTo(const Unsent& c, std::ostream* out) { *out << c.name; }

class NothingIsSent : public OnlineFixture, public ::testing::WithParamInterface<Unsent> {};

TEST_P(NothingIsSent, andNothingFails) {
    records().options.CompeteOnline = GetParam().competing;
    records().state.Score = GetParam().score;
    EXPECT_TRUE(submission.SubmitScore());
    EXPECT_TRUE(Received(300).empty());
}

INSTANTIATE_TEST_SUITE_P(OnlineScore, NothingIsSent,
                         ::testing::Values(Unsent{"forAScoreOfZero", true, 0}, Unsent{"forANegativeScore", true, -140},
                                           Unsent{"whileNotCompeting", false, 5000}),
                         [](const auto& info) { return std::string(info.param.name); });

// What every failed send must lead to: the message, competing off, the rest
// of the game's end, and "False" in the final save.
void ExpectTheFailureHandling(OnlineFixture& fixture) {
    RecordingPorts& fake = fixture.records().fake;
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0], kUploadFailureMessage);
    EXPECT_FALSE(fixture.records().options.CompeteOnline);
    // The message under the program's title, then the rest of the game's end.
    const std::vector<std::string> ending(fake.events.end() - std::min<size_t>(fake.events.size(), 4), fake.events.end());
    EXPECT_EQ(ending, (std::vector<std::string>{"message:", "draw", "results", "high-score-check"}));

    fixture.settings.Open();  // as the next start reads it
    EXPECT_EQ(fixture.settings.store->Read(u"User", u"CompeteOnline", QString()), QStringLiteral("False"));
}

// A second copy of the game, say, or another program holding the port for
// IPv4 alone.
class TakenPort : public OnlineFixture, public ::testing::WithParamInterface<QHostAddress::SpecialAddress> {};

TEST_P(TakenPort, isAFailedSend) {
    QUdpSocket holder;
    ASSERT_TRUE(holder.bind(GetParam(), OnlineScoreSubmission::kLocalPort));
    FinishAGame();
    ExpectTheFailureHandling(*this);
    EXPECT_TRUE(Received(300).empty());
}

INSTANTIATE_TEST_SUITE_P(OnlineScore, TakenPort, ::testing::Values(QHostAddress::Any, QHostAddress::AnyIPv4),
                         [](const auto& info) {
                             return std::string(info.param == QHostAddress::Any ? "everyAddress" : "IPv4Only");
                         });

TEST_F(OnlineFixture, aNameThatDoesNotResolveIsAFailedSend) {
    // .invalid names never resolve; the answer may come at once or be bounded.
    address.host = QStringLiteral("no-such-server.invalid");
    FinishAGame();
    ExpectTheFailureHandling(*this);
}

// The score went out but its record could not: handled as any failed send.
class FailsOnTheSecondSend final : public DatagramSender {
public:
    explicit FailsOnTheSecondSend(DatagramSender& real) : real_(real) {}
    bool Send(const QByteArray& datagram, uint16_t localPort, const QString& host, uint16_t port,
              QString* error) override {
        if (++sends_ % 2 == 0) {
            *error = QStringLiteral("network unreachable");
            return false;
        }
        return real_.Send(datagram, localPort, host, port, error);
    }

private:
    DatagramSender& real_;
    int sends_ = 0;
};

TEST_F(OnlineFixture, aGameRecordThatCannotBeSentIsAFailedSend) {
    FailsOnTheSecondSend failing(sender);
    OnlineScoreSubmission submitting{records().state, records().options, address, failing, records().fake};
    GamePorts ports = records().fake.Ports();
    ports.Online = &submitting;
    ports.Settings = settings.persistence.get();
    game = std::make_unique<Game>(records().state, records().options, records().counters, records().highScores, ports);
    FinishAGame();
    ExpectTheFailureHandling(*this);
    EXPECT_EQ(Received().size(), 1u);
}

TEST_F(OnlineFixture, competingTurnedOnAgainSendsTheNextGame) {
    QUdpSocket holder;
    ASSERT_TRUE(holder.bind(QHostAddress::Any, OnlineScoreSubmission::kLocalPort));
    FinishAGame();
    holder.close();
    ASSERT_FALSE(records().options.CompeteOnline);

    game->SetCompeteOnline(true);
    FinishAGame();
    EXPECT_EQ(Received().size(), 2u);
    EXPECT_TRUE(records().options.CompeteOnline);
}

}  // namespace
}  // namespace quandrelo::testing
