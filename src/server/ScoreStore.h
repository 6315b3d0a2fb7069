// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "server/DatabaseTarget.h"
#include "server/RecordBatch.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace quandrelo::server {

struct RankedScore {
    int Rank = 0;
    QString Name;  // never the e-mail address: the page shows only this
    int64_t Score = 0;
    QString Code;  // the board of a checked game; empty for a score alone
    int BlockTypes = 0;  // of a checked game
    bool Checked() const { return !Code.isEmpty(); }
};

constexpr int kTopListLength = 50;

// The scores table on SQLite or PostgreSQL through the same statements. Every
// value reaches the database as a bound parameter. One connection, used only
// on the thread that opened it.
class ScoreStore : public BatchStore {
public:
    // How long a statement may wait for another connection's lock before it
    // fails: the storing worker retries later, while a page must never keep
    // every other page waiting.
    enum class Use { Storing, Pages };

    // nullptr and *error set when the database cannot be opened or prepared.
    static std::unique_ptr<ScoreStore> Open(const DatabaseTarget& target, Use use, QString* error);
    ~ScoreStore() override;
    ScoreStore(const ScoreStore&) = delete;
    ScoreStore& operator=(const ScoreStore&) = delete;

    // All of the batch in one transaction, or none of it. Returns once the
    // commit is durable under the database's own setting. A checked game
    // replaces the score its game sent before it, and the same name's game
    // on the same board if it scored less; otherwise it is left out. It is
    // left out too under a name another player's key used first, and when
    // its turns on its board are stored under another name.
    bool Store(const RecordBatch& batch, BatchOutcome* outcome, QString* error) override;

    enum class Listing { Every, CheckedOnly };
    // The best fifty of one size: highest score first, ties by arrival, earlier first.
    std::optional<std::vector<RankedScore>> TopFifty(int size, Listing listing, QString* error);
    // The best fifty checked games of one size on the board of a day.
    std::optional<std::vector<RankedScore>> BestOfDay(int32_t day, int size, QString* error);

    std::optional<int64_t> Count(QString* error);

private:
    ScoreStore(DatabaseTarget target, QString connectionName);
    bool Prepare(Use use, QString* error);
    bool MakeTables(QString* error);
    bool PrepareOnce(std::unique_ptr<QSqlQuery>& query, const QString& statement, QString* error);
    bool InsertRows(const ReceivedScore* first, int rows, QString* error);
    bool StoreGame(const ReceivedGame& game, BatchOutcome* outcome, QString* error);
    bool NameIsThePlayers(const QString& name, const QString& key, bool* theirs, QString* error);
    bool StoredUnderAnotherName(const CheckedGame& game, const QString& name, bool* found, QString* error);
    std::optional<std::vector<RankedScore>> Ranked(const char* statement, const QVariantList& values, QString* error);

    DatabaseTarget target_;
    QString connectionName_;
    // The statement for a full chunk of rows, prepared once: most of a big batch.
    std::unique_ptr<QSqlQuery> fullChunkInsert_;
    std::unique_ptr<QSqlQuery> dropTwin_;
    std::unique_ptr<QSqlQuery> upsertGame_;
    std::unique_ptr<QSqlQuery> findHolder_;
    std::unique_ptr<QSqlQuery> bindName_;
    std::unique_ptr<QSqlQuery> findSameGame_;
};

}  // namespace quandrelo::server
