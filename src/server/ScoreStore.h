#pragma once

#include "server/DatabaseTarget.h"
#include "server/ScoreRecord.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace quandrelo::server {

// An accepted record with where and when it arrived.
struct ReceivedScore {
    ScoreRecord Record;
    int64_t ReceivedMs = 0;  // milliseconds since 1970 UTC
    QString SenderAddress;
    uint16_t SenderPort = 0;
};

struct RankedScore {
    int Rank = 0;
    QString Name;  // never the e-mail address: the page shows only this
    int64_t Score = 0;
};

constexpr int kTopListLength = 50;

// The scores table on SQLite or PostgreSQL through the same statements. Every
// value reaches the database as a bound parameter.
class ScoreStore {
public:
    // nullptr and *error set when the database cannot be opened or prepared.
    static std::unique_ptr<ScoreStore> Open(const DatabaseTarget& target, QString* error);
    ~ScoreStore();
    ScoreStore(const ScoreStore&) = delete;
    ScoreStore& operator=(const ScoreStore&) = delete;

    // All of the batch in one transaction, or none of it. Returns once the
    // commit is durable under the database's own setting.
    bool Store(const std::vector<ReceivedScore>& batch, QString* error);

    // The best fifty of one size: highest score first, ties by arrival, earlier first.
    std::optional<std::vector<RankedScore>> TopFifty(int size, QString* error);

    std::optional<int64_t> Count(QString* error);

    const DatabaseTarget& Target() const { return target_; }

private:
    ScoreStore(DatabaseTarget target, QString connectionName);
    bool Prepare(QString* error);
    bool InsertRows(const ReceivedScore* first, int rows, QString* error);

    DatabaseTarget target_;
    QString connectionName_;
    // The statement for a full chunk of rows, prepared once: most of a big batch.
    std::unique_ptr<QSqlQuery> fullChunkInsert_;
};

}  // namespace quandrelo::server
