// The same storage contract on both engines: SQLite in a temporary folder, and
// a private PostgreSQL server when PostgreSQL is installed.

#include "server/ScoreStore.h"
#include "PrivatePostgres.h"
#include "ServerTestApplication.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quandrelo::server;
using quandrelo::testing::PrivatePostgres;

namespace {

enum class Engine { SQLite, PostgreSQL };

struct SharedPostgres {
    std::unique_ptr<PrivatePostgres> Instance;
    QString Why;
    bool Installed = true;
    bool Tried = false;
};

SharedPostgres& Postgres() {
    static SharedPostgres shared;
    return shared;
}

// Stops the PostgreSQL server after the last test, while Qt is still up.
class PostgresEnvironment : public ::testing::Environment {
public:
    void TearDown() override { Postgres().Instance.reset(); }
};
::testing::Environment* const kPostgresEnvironment = ::testing::AddGlobalTestEnvironment(new PostgresEnvironment);

ReceivedScore Score(int size, const std::string& name, int64_t score, int64_t receivedMs) {
    return {{size, name, name + "@example.org", score}, receivedMs, "127.0.0.1", 5554};
}

class ScoreStoreTest : public ::testing::TestWithParam<Engine> {
protected:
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

    std::unique_ptr<ScoreStore> OpenStore() {
        QString error;
        auto store = ScoreStore::Open(target_, ScoreStore::Use::Storing, &error);
        EXPECT_TRUE(store) << error.toStdString();
        return store;
    }

    void Store(std::vector<ReceivedScore> scores) {
        QString error;
        BatchOutcome outcome;
        ASSERT_TRUE(store_->Store(RecordBatch{std::move(scores), {}}, &outcome, &error)) << error.toStdString();
    }

    std::vector<RankedScore> Best(int size) {
        QString error;
        auto best = store_->TopFifty(size, ScoreStore::Listing::Every, &error);
        EXPECT_TRUE(best) << error.toStdString();
        return best.value_or(std::vector<RankedScore>{});
    }

    QTemporaryDir folder_;
    DatabaseTarget target_;
    std::unique_ptr<ScoreStore> store_;
};

TEST_P(ScoreStoreTest, RanksHigherScoresFirstAndEqualScoresByWhoseArrivedFirst) {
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
    for (const std::string& name : names) Store({Score(1, name, score--, 1)});

    const auto best = Best(1);
    ASSERT_EQ(best.size(), 4u);
    for (std::size_t i = 0; i < best.size(); ++i) EXPECT_EQ(best[i].Name, QString::fromLatin1(names[i]));
}

TEST_P(ScoreStoreTest, StoredScoresOutliveTheConnection) {
    Store({Score(5, "kept", 77, 1)});
    store_.reset();
    store_ = OpenStore();
    ASSERT_TRUE(store_);
    ASSERT_EQ(Best(5).size(), 1u);
    EXPECT_EQ(Best(5).front().Name, "kept");
}

INSTANTIATE_TEST_SUITE_P(Engines, ScoreStoreTest, ::testing::Values(Engine::SQLite, Engine::PostgreSQL),
                         [](const auto& info) { return info.param == Engine::SQLite ? "SQLite" : "PostgreSQL"; });

TEST(ScoreStoreOpeningTest, RefusesAFolderOrAFileThatIsNoDatabaseWithAReason) {
    quandrelo::testing::ServerTestApplication();
    QTemporaryDir folder;
    QFile text(folder.filePath("notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray(4096, 'x'));
    text.close();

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
