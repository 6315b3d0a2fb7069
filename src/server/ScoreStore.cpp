#include "server/ScoreStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <atomic>

namespace quandrelo::server {

namespace {

// Rows per INSERT: few statements per batch, well under SQLite's 999 parameters.
constexpr int kRowsPerInsert = 100;
constexpr int kColumnsPerRow = 7;

QString NextConnectionName() {
    static std::atomic<int> counter{0};
    return QString("quandrelo-scores-%1").arg(++counter);
}

QString Reason(const QSqlError& error) {
    const QString text = error.text().trimmed();
    return text.isEmpty() ? QString("unknown database error") : text;
}

bool Run(QSqlDatabase& db, const QString& statement, QString* error) {
    QSqlQuery query(db);
    if (query.exec(statement)) return true;
    *error = Reason(query.lastError());
    return false;
}

QString InsertStatement(int rows) {
    QStringList values;
    for (int row = 0; row < rows; ++row) values << "(?, ?, ?, ?, ?, ?, ?)";
    return "INSERT INTO scores (size, name, email, score, received_ms, sender_address, sender_port) VALUES " +
           values.join(", ");
}

}  // namespace

ScoreStore::ScoreStore(DatabaseTarget target, QString connectionName)
    : target_(std::move(target)), connectionName_(std::move(connectionName)) {}

ScoreStore::~ScoreStore() {
    fullChunkInsert_.reset();
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

std::unique_ptr<ScoreStore> ScoreStore::Open(const DatabaseTarget& target, Use use, QString* error) {
    const bool sqlite = target.Engine == DatabaseTarget::Kind::SQLite;
    const QString driver = sqlite ? "QSQLITE" : "QPSQL";
    if (!QSqlDatabase::isDriverAvailable(driver)) {
        *error = QString("the Qt SQL driver %1 is not installed (Debian package %2)")
                     .arg(driver, sqlite ? "libqt6sql6-sqlite" : "libqt6sql6-psql");
        return nullptr;
    }
    std::unique_ptr<ScoreStore> store(new ScoreStore(target, NextConnectionName()));
    QSqlDatabase db = QSqlDatabase::addDatabase(driver, store->connectionName_);
    if (sqlite) {
        if (QFileInfo(target.FilePath).isDir()) {
            *error = "it is a folder";
            return nullptr;
        }
        db.setDatabaseName(target.FilePath);
    } else {
        db.setHostName(target.Host);
        if (target.Port >= 0) db.setPort(target.Port);
        db.setUserName(target.User);
        db.setDatabaseName(target.DatabaseName);
        db.setConnectOptions(target.ConnectOptions);
    }
    if (!db.open()) {
        *error = Reason(db.lastError());
        return nullptr;
    }
    if (!store->Prepare(use, error)) return nullptr;
    return store;
}

bool ScoreStore::Prepare(Use use, QString* error) {
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    const bool sqlite = target_.Engine == DatabaseTarget::Kind::SQLite;
    const bool pages = use == Use::Pages;
    if (sqlite) {
        // WAL lets pages be read while scores are written. synchronous=FULL
        // syncs the log at every commit, so a record counted as stored
        // survives a power cut too; batching keeps the cost to one sync per batch.
        if (!Run(db, "PRAGMA journal_mode=WAL", error) || !Run(db, "PRAGMA synchronous=FULL", error) ||
            !Run(db, pages ? "PRAGMA busy_timeout=250" : "PRAGMA busy_timeout=2000", error))
            return false;
    } else if (!Run(db, pages ? "SET lock_timeout = '250ms'" : "SET lock_timeout = '2s'", error) ||
               (pages && !Run(db, "SET statement_timeout = '2s'", error))) {
        return false;
    }
    const QString id = sqlite ? "id INTEGER PRIMARY KEY" : "id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY";
    return Run(db,
               "CREATE TABLE IF NOT EXISTS scores (" + id +
                   ", size SMALLINT NOT NULL CHECK (size BETWEEN 1 AND 5)"
                   ", name TEXT NOT NULL"
                   ", email TEXT NOT NULL"
                   ", score BIGINT NOT NULL"
                   ", received_ms BIGINT NOT NULL"
                   ", sender_address TEXT NOT NULL"
                   ", sender_port INTEGER NOT NULL)",
               error) &&
           Run(db,
               "CREATE INDEX IF NOT EXISTS scores_best_of_size "
               "ON scores (size, score DESC, received_ms ASC, id ASC)",
               error);
}

bool ScoreStore::InsertRows(const ReceivedScore* first, int rows, QString* error) {
    std::unique_ptr<QSqlQuery> partChunkInsert;
    QSqlQuery* chosen = nullptr;
    if (rows == kRowsPerInsert && fullChunkInsert_) {
        chosen = fullChunkInsert_.get();
    } else {
        auto prepared = std::make_unique<QSqlQuery>(QSqlDatabase::database(connectionName_, false));
        if (!prepared->prepare(InsertStatement(rows))) {
            *error = Reason(prepared->lastError());
            return false;
        }
        chosen = prepared.get();
        (rows == kRowsPerInsert ? fullChunkInsert_ : partChunkInsert) = std::move(prepared);
    }
    QSqlQuery& insert = *chosen;
    int position = 0;
    for (const ReceivedScore* score = first; score != first + rows; ++score) {
        insert.bindValue(position++, score->Record.Size);
        insert.bindValue(position++, QString::fromLatin1(score->Record.Name));
        insert.bindValue(position++, QString::fromLatin1(score->Record.Email));
        insert.bindValue(position++, static_cast<qlonglong>(score->Record.Score));
        insert.bindValue(position++, static_cast<qlonglong>(score->ReceivedMs));
        insert.bindValue(position++, score->SenderAddress);
        insert.bindValue(position++, static_cast<int>(score->SenderPort));
    }
    static_assert(kRowsPerInsert * kColumnsPerRow < 999);
    if (insert.exec()) return true;
    *error = Reason(insert.lastError());
    return false;
}

bool ScoreStore::Store(const RecordBatch& records, QString* error) {
    const std::vector<ReceivedScore>& batch = records.Scores;
    if (batch.empty()) return true;
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    if (!db.transaction()) {
        *error = Reason(db.lastError());
        return false;
    }
    const int total = static_cast<int>(batch.size());
    for (int done = 0; done < total; done += kRowsPerInsert) {
        if (!InsertRows(batch.data() + done, std::min(kRowsPerInsert, total - done), error)) {
            db.rollback();
            return false;
        }
    }
    if (db.commit()) return true;
    *error = Reason(db.lastError());
    db.rollback();
    return false;
}

std::optional<std::vector<RankedScore>> ScoreStore::TopFifty(int size, QString* error) {
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    query.setForwardOnly(true);
    if (!query.prepare("SELECT name, score FROM scores WHERE size = ? "
                       "ORDER BY score DESC, received_ms ASC, id ASC LIMIT ?")) {
        *error = Reason(query.lastError());
        return std::nullopt;
    }
    query.addBindValue(size);
    query.addBindValue(kTopListLength);
    if (!query.exec()) {
        *error = Reason(query.lastError());
        return std::nullopt;
    }
    std::vector<RankedScore> best;
    best.reserve(kTopListLength);
    while (query.next())
        best.push_back({static_cast<int>(best.size()) + 1, query.value(0).toString(), query.value(1).toLongLong()});
    return best;
}

std::optional<int64_t> ScoreStore::Count(QString* error) {
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    if (!query.exec("SELECT COUNT(*) FROM scores") || !query.next()) {
        *error = Reason(query.lastError());
        return std::nullopt;
    }
    return query.value(0).toLongLong();
}

}  // namespace quandrelo::server
