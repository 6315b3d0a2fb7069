// SPDX-License-Identifier: GPL-3.0-or-later
// The same storage contract on both engines: SQLite in a temporary folder, and
// a private PostgreSQL server when PostgreSQL is installed.

#include "server/ScoreStore.h"
#include "PrivatePostgres.h"
#include "ServerTestApplication.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quandrelo::server;
using quandrelo::testing::PrivatePostgres;

namespace {

enum class Engine { SQLite, PostgreSQL };

// A single PostgreSQL server is shared by every PostgreSQL test. Tried makes Start run only once,
// even when it fails, and Why keeps the reason for every later skip or failure.
struct SharedPostgres {
    std::unique_ptr<PrivatePostgres> Instance;
    QString Why;
    bool Installed = true;
    bool Tried = false;
};

// The local static is built on first use and lives until the program exits. The environment below
// resets its server before that.
SharedPostgres& Postgres() {
    static SharedPostgres shared;
    return shared;
}

// Stops the PostgreSQL server after the last test, while Qt is still up.
class PostgresEnvironment : public ::testing::Environment {
public:
    // Resetting runs the server's destructor, which stops it and removes its folder.
    void TearDown() override { Postgres().Instance.reset(); }
};
::testing::Environment* const kPostgresEnvironment = ::testing::AddGlobalTestEnvironment(new PostgresEnvironment);

ReceivedScore Score(int size, const std::string& name, int64_t score, int64_t receivedMs) {
    return {{size, name, name + "@example.org", score}, receivedMs, "127.0.0.1", 5554};
}

// Each name plays its own turns (the store reads them only to compare), and
// holds its name with a key of its own unless given another, or none ("").
constexpr const char* kOwnKey = "own";
ReceivedGame Game(const std::string& code, const std::string& name, int64_t score, int64_t receivedMs,
                  std::optional<int32_t> day = std::nullopt, int size = 2, std::string turns = {},
                  std::string key = kOwnKey) {
    // The default turns are "0011", then the name's hash modulo 1000, then the score. One name
    // with one score always gives the same turns, while different scores give different turns.
    if (turns.empty()) turns = "0011" + std::to_string(std::hash<std::string>{}(name) % 1000) + std::to_string(score);
    // The default key is 32 copies of one letter from 'a' to 'f', chosen by the name's hash. The 4
    // passed below returns as BlockTypes in the day listing.
    if (key == kOwnKey) key = std::string(32, static_cast<char>('a' + std::hash<std::string>{}(name) % 6));
    return {{{size, name, name + "@example.org", score}, code, turns, 4, day, key}, receivedMs, "127.0.0.1", 5554, true};
}

class ScoreStoreTest : public ::testing::TestWithParam<Engine> {
protected:
    // SQLite gets a new file in this test's own temporary folder. PostgreSQL skips the test when
    // it is not installed, fails with the saved reason when it would not start, and is emptied
    // with DropScores, so no rows carry over between tests.
    void SetUp() override {
        quandrelo::testing::ServerTestApplication();
        if (GetParam() == Engine::SQLite) {
            target_.FilePath = folder_.filePath("scores.sqlite");
        } else {
            SharedPostgres& postgres = Postgres();
            if (!postgres.Tried) {
                postgres.Tried = true;
                postgres.Instance = PrivatePostgres::Start(&postgres.Why, &postgres.Installed);
            }
            if (!postgres.Installed) GTEST_SKIP() << postgres.Why.toStdString();
            ASSERT_TRUE(postgres.Instance) << postgres.Why.toStdString();
            QString why;
            ASSERT_TRUE(postgres.Instance->DropScores(&why)) << why.toStdString();
            target_ = postgres.Instance->Target();
        }
        store_ = OpenStore();
        ASSERT_TRUE(store_);
    }

    // EXPECT is used instead of ASSERT so that this helper can still return a value. Callers
    // assert on the null pointer it gives back on failure.
    std::unique_ptr<ScoreStore> OpenStore() {
        QString error;
        auto store = ScoreStore::Open(target_, ScoreStore::Use::Storing, &error);
        EXPECT_TRUE(store) << error.toStdString();
        return store;
    }

    // Returns how many items in the batch were NotBetter. The full BatchOutcome is copied to seen
    // when the caller asks for it.
    std::size_t Store(std::vector<ReceivedScore> scores, std::vector<ReceivedGame> games = {},
                      BatchOutcome* seen = nullptr) {
        QString error;
        BatchOutcome outcome;
        EXPECT_TRUE(store_->Store(RecordBatch{std::move(scores), std::move(games)}, &outcome, &error))
            << error.toStdString();
        if (seen) *seen = outcome;
        return outcome.NotBetter;
    }

    // A failed query is recorded as a test failure and then gives an empty list, so callers can
    // keep comparing.
    std::vector<RankedScore> Best(int size, ScoreStore::Listing listing = ScoreStore::Listing::Every) {
        QString error;
        auto best = store_->TopFifty(size, listing, &error);
        EXPECT_TRUE(best) << error.toStdString();
        return best.value_or(std::vector<RankedScore>{});
    }

    // "name score [code]" for each row, best first.
    static std::vector<std::string> Listed(const std::vector<RankedScore>& best) {
        std::vector<std::string> rows;
        for (const RankedScore& row : best)
            rows.push_back(row.Name.toStdString() + " " + std::to_string(row.Score) +
                           (row.Checked() ? " " + row.Code.toStdString() : ""));
        return rows;
    }

    // A statement on a connection of the test's own, beside the store's.
    void Exec(const QString& statement) {
        {
            // The connection objects live in this inner block so that they are destroyed before
            // removeDatabase. Qt keeps a connection that is still in use and warns about it.
            QSqlDatabase db = QSqlDatabase::addDatabase(GetParam() == Engine::SQLite ? "QSQLITE" : "QPSQL", "admin");
            db.setDatabaseName(target_.Engine == DatabaseTarget::Kind::SQLite ? target_.FilePath : target_.DatabaseName);
            db.setHostName(target_.Host);
            // A negative port leaves the driver's default in place.
            if (target_.Port >= 0) db.setPort(target_.Port);
            db.setUserName(target_.User);
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase("admin");
    }

    QTemporaryDir folder_;
    DatabaseTarget target_;
    std::unique_ptr<ScoreStore> store_;
};

TEST_P(ScoreStoreTest, RanksHigherScoresFirstAndEqualScoresByWhoseArrivedFirst) {
    // The 500 that arrived at 2000 must outrank the one at 3000, even though the later one was
    // stored in an earlier batch.
    Store({Score(2, "late tie", 500, 3000), Score(2, "low", 100, 1000)});
    Store({Score(2, "early tie", 500, 2000), Score(2, "top", 900, 4000)});

    const auto best = Best(2);
    ASSERT_EQ(best.size(), 4u);
    const char* names[] = {"top", "early tie", "late tie", "low"};
    for (int rank = 1; rank <= 4; ++rank) {
        EXPECT_EQ(best[rank - 1].Rank, rank);
        EXPECT_EQ(best[rank - 1].Name.toStdString(), names[rank - 1]);
    }
    EXPECT_EQ(best[0].Score, 900);
}

TEST_P(ScoreStoreTest, ListsOnlyTheFiftyBestOfTheAskedSize) {
    std::vector<ReceivedScore> batch;
    // Odd i goes to size 3, giving the 130 scores 1, 3, …, 259. The fifty best therefore run from
    // 259 down to 259 − 2 × 49 = 161. Count covers both sizes, so it is 260.
    for (int i = 1; i <= 260; ++i) batch.push_back(Score(i % 2 ? 3 : 4, "p" + std::to_string(i), i, i));
    Store(batch);

    const auto best = Best(3);
    ASSERT_EQ(best.size(), 50u);
    EXPECT_EQ(best.front().Score, 259);
    EXPECT_EQ(best.back().Score, 161);
    EXPECT_TRUE(Best(1).empty());
    QString error;
    EXPECT_EQ(store_->Count(&error).value_or(-1), 260);
}

TEST_P(ScoreStoreTest, KeepsHostileAndAccentedNamesExactlyAsSent) {
    const std::string names[] = {"x'); DROP TABLE scores;--", "<script>alert(1)</script>", "\"%1 %2\" \\ ?",
                                 "Zo\xEB \xC5ngstr\xF6m \xFF"};
    int64_t score = 40;
    // The scores 40, 39, 38 and 37 make the listing order match the order of the array. The
    // comparison with fromLatin1 shows the bytes come back as Latin-1.
    for (const std::string& name : names) Store({Score(1, name, score--, 1)});

    const auto best = Best(1);
    ASSERT_EQ(best.size(), 4u);
    for (std::size_t i = 0; i < best.size(); ++i) EXPECT_EQ(best[i].Name, QString::fromLatin1(names[i]));
}

TEST_P(ScoreStoreTest, StoredScoresOutliveTheConnection) {
    Store({Score(5, "kept", 77, 1)});
    // Closing the store and opening the same target again shows the row was written to the
    // database and not only held in memory.
    store_.reset();
    store_ = OpenStore();
    ASSERT_TRUE(store_);
    ASSERT_EQ(Best(5).size(), 1u);
    EXPECT_EQ(Best(5).front().Name, "kept");
}

// The game's score arrives first, then its record: the game is listed once,
// checked. Per name and board the better game stays, whoever sends it.
TEST_P(ScoreStoreTest, ACheckedGameReplacesItsScoreAndOneNameKeepsItsBestGameOnABoard) {
    // The two Ada rows differ only in arrival time: 1000, and 1000 − 70,000 = −69,000. Listed with
    // equal scores by arrival, the order is old Ada, Bo at 1000, then the game at 1001.
    Store({Score(2, "Ada", 500, 1000), Score(2, "Bo", 500, 1000), Score(2, "Ada", 500, 1000 - 70'000)});
    EXPECT_EQ(Store({}, {Game("M4-AAAA-AAAA", "Ada", 500, 1001)}), 0u);
    // The score sent with the game went; the older one of the same figures stays.
    EXPECT_EQ(Listed(Best(2)), (std::vector<std::string>{"Ada 500", "Bo 500", "Ada 500 M4-AAAA-AAAA"}));
    EXPECT_EQ(Listed(Best(2, ScoreStore::Listing::CheckedOnly)), (std::vector<std::string>{"Ada 500 M4-AAAA-AAAA"}));

    // A 400 on the same board is below Ada's 500, so it counts as NotBetter. Ada's 600 then
    // replaces the 500. Cy is another name, and M4-BBBB-BBBB is another board, so both are kept.
    EXPECT_EQ(Store({}, {Game("M4-AAAA-AAAA", "Ada", 400, 2000)}), 1u);
    EXPECT_EQ(Store({}, {Game("M4-AAAA-AAAA", "Ada", 600, 3000), Game("M4-AAAA-AAAA", "Cy", 450, 3000),
                         Game("M4-BBBB-BBBB", "Ada", 300, 3000)}),
              0u);
    EXPECT_EQ(Listed(Best(2, ScoreStore::Listing::CheckedOnly)),
              (std::vector<std::string>{"Ada 600 M4-AAAA-AAAA", "Cy 450 M4-AAAA-AAAA", "Ada 300 M4-BBBB-BBBB"}));
}

TEST_P(ScoreStoreTest, TheBestOfADayListsCheckedGamesOnThatDaysBoardOfTheSize) {
    // For day 20,801 and size 2, this leaves out the unchecked classic score, Di's size-1 game,
    // Ed's game on the next day and Fay's game with no day. Cy's M3 code is listed beside the M4
    // codes.
    Store({Score(2, "Classic", 900, 1)}, {Game("M4-2026-12-14", "Ada", 300, 1, 20'801),
                                          Game("M4-2026-12-14", "Bo", 700, 2, 20'801),
                                          Game("M3-2026-12-14", "Cy", 800, 3, 20'801),
                                          Game("S4-2026-12-14", "Di", 100, 4, 20'801, 1),
                                          Game("M4-2026-12-15", "Ed", 999, 5, 20'802),
                                          Game("M4-AAAA-AAAA", "Fay", 999, 6)});
    QString error;
    const auto best = store_->BestOfDay(20'801, 2, &error);
    ASSERT_TRUE(best) << error.toStdString();
    EXPECT_EQ(Listed(*best), (std::vector<std::string>{"Cy 800 M3-2026-12-14", "Bo 700 M4-2026-12-14",
                                                       "Ada 300 M4-2026-12-14"}));
    EXPECT_EQ((*best)[0].BlockTypes, 4);
}

// A database the server made before games were checked: its scores stay,
// and checked games go in beside them.
// A name is bound to the first key that brought a checked game under it, in
// the database, so every server on it agrees; the same turns on the same
// board are listed under one name only, in one batch or across batches.
TEST_P(ScoreStoreTest, ANameIsBoundToItsFirstKeyAndAGameIsListedUnderOneName) {
    // In the first batch, Ada's key binds the name. Ada with Eve's key and Ada with no key are
    // both refused (NameTaken 2), and Eve replaying turns 0011 on M4-AAAA-AAAA counts once as
    // SameGameOtherName. In the second batch, Cy's 4455 stands because Ada's game with those turns
    // was refused. Bo repeats Ada's 4466.
    const std::string ada(32, '1'), eve(32, '2');
    BatchOutcome outcome;
    Store({}, {Game("M4-AAAA-AAAA", "Ada", 500, 1, std::nullopt, 2, "0011", ada),
               Game("M4-BBBB-BBBB", "Ada", 400, 2, std::nullopt, 2, "2233", eve),
               Game("M4-CCCC-CCCC", "Ada", 300, 3, std::nullopt, 2, "4455", ""),
               Game("M4-AAAA-AAAA", "Eve", 500, 4, std::nullopt, 2, "0011", eve)},
          &outcome);
    EXPECT_EQ(outcome.NameTaken, 2u);
    EXPECT_EQ(outcome.SameGameOtherName, 1u);
    Store({}, {Game("M4-CCCC-CCCC", "Cy", 300, 5, std::nullopt, 2, "4455", ""),
               Game("M4-CCCC-CCCC", "Ada", 350, 6, std::nullopt, 2, "4466", ada),
               Game("M4-CCCC-CCCC", "Bo", 350, 7, std::nullopt, 2, "4466", eve)},
          &outcome);
    EXPECT_EQ(outcome.NameTaken, 0u);
    EXPECT_EQ(outcome.SameGameOtherName, 1u);
    EXPECT_EQ(Listed(Best(2, ScoreStore::Listing::CheckedOnly)),
              (std::vector<std::string>{"Ada 500 M4-AAAA-AAAA", "Ada 350 M4-CCCC-CCCC", "Cy 300 M4-CCCC-CCCC"}));
}

TEST_P(ScoreStoreTest, ADatabaseFromBeforeCheckedGamesIsBroughtUpToDate) {
    // The store is closed before its table is dropped and recreated in the old shape, without the
    // game columns. The identity column differs per engine.
    store_.reset();
    Exec("DROP TABLE scores");
    Exec(QString("CREATE TABLE scores (id %1 PRIMARY KEY, size SMALLINT NOT NULL, name TEXT NOT NULL, "
                 "email TEXT NOT NULL, score BIGINT NOT NULL, received_ms BIGINT NOT NULL, "
                 "sender_address TEXT NOT NULL, sender_port INTEGER NOT NULL)")
             .arg(GetParam() == Engine::SQLite ? "INTEGER" : "BIGINT GENERATED ALWAYS AS IDENTITY"));
    Exec("INSERT INTO scores (size, name, email, score, received_ms, sender_address, sender_port) "
         "VALUES (2, 'Old', '', 50, 1, '127.0.0.1', 5554)");
    // Opening the store must upgrade the old table in place, keeping Old's row beside the new
    // checked game.
    store_ = OpenStore();
    ASSERT_TRUE(store_);
    Store({}, {Game("M4-AAAA-AAAA", "New", 60, 2)});
    EXPECT_EQ(Listed(Best(2)), (std::vector<std::string>{"New 60 M4-AAAA-AAAA", "Old 50"}));
}

// The name generator gives the instances the suffixes SQLite and PostgreSQL instead of numbers.
INSTANTIATE_TEST_SUITE_P(Engines, ScoreStoreTest, ::testing::Values(Engine::SQLite, Engine::PostgreSQL),
                         [](const auto& info) { return info.param == Engine::SQLite ? "SQLite" : "PostgreSQL"; });

TEST(ScoreStoreOpeningTest, RefusesAFolderOrAFileThatIsNoDatabaseWithAReason) {
    quandrelo::testing::ServerTestApplication();
    QTemporaryDir folder;
    QFile text(folder.filePath("notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // The file gets 4096 bytes of text, so it exists and has content that is not a database.
    text.write(QByteArray(4096, 'x'));
    text.close();

    // The test checks both a path that is a folder and a path that is a text file. Each must be
    // refused with a non-empty reason.
    for (const QString& path : {folder.path(), text.fileName()}) {
        SCOPED_TRACE(path.toStdString());
        DatabaseTarget target;
        target.FilePath = path;
        QString error;
        EXPECT_FALSE(ScoreStore::Open(target, ScoreStore::Use::Storing, &error));
        EXPECT_FALSE(error.isEmpty());
    }
}

}  // namespace
