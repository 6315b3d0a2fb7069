// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/ScoreStore.h"

#include "server/RecentScores.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <atomic>

namespace quandrelo::server {

namespace {

// Rows per INSERT: few statements per batch, well under SQLite's 999 parameters.
constexpr int kRowsPerInsert = 100;
// This is the number of values bound per row in InsertRows. It must match the seven columns and
// placeholders in InsertStatement.
constexpr int kColumnsPerRow = 7;

// QSqlDatabase keeps connections by name, so each store gets its own. The counter is atomic, so
// stores opened on different threads still get different names.
QString NextConnectionName() {
    static std::atomic<int> counter{0};
    return QString("quandrelo-scores-%1").arg(++counter);
}

// Falls back to a fixed text, so a failed call never leaves an empty error.
QString Reason(const QSqlError& error) {
    const QString text = error.text().trimmed();
    return text.isEmpty() ? QString("unknown database error") : text;
}

// Runs a statement with no bound values. On failure *error is written, so it must not be null.
bool Run(QSqlDatabase& db, const QString& statement, QString* error) {
    QSqlQuery query(db);
    if (query.exec(statement)) return true;
    *error = Reason(query.lastError());
    return false;
}

// Builds one statement with `rows` groups of values. For example, rows = 2 gives two "(?, ?, ?, ?,
// ?, ?, ?)" groups, 14 placeholders in all.
QString InsertStatement(int rows) {
    QStringList values;
    for (int row = 0; row < rows; ++row) values << "(?, ?, ?, ?, ?, ?, ?)";
    return "INSERT INTO scores (size, name, email, score, received_ms, sender_address, sender_port) VALUES " +
           values.join(", ");
}

}  // namespace

ScoreStore::ScoreStore(DatabaseTarget target, QString connectionName)
    : target_(std::move(target)), connectionName_(std::move(connectionName)) {}

// The prepared queries are released before the connection closes. The inner scope drops the local
// QSqlDatabase handle before removeDatabase, since Qt expects no handle to the connection to be in
// use when it is removed.
ScoreStore::~ScoreStore() {
    fullChunkInsert_.reset();
    dropTwin_.reset();
    findHolder_.reset();
    bindName_.reset();
    findSameGame_.reset();
    upsertGame_.reset();
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

// Steps run in order: check the driver, name the connection, set it up, open it, then Prepare. Any
// failure returns null with *error, and the unique_ptr's destructor then removes the half-made
// connection.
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
        // A folder path is refused before any attempt to open it.
        if (QFileInfo(target.FilePath).isDir()) {
            *error = "it is a folder";
            return nullptr;
        }
        db.setDatabaseName(target.FilePath);
    } else {
        db.setHostName(target.Host);
        // A negative port leaves the driver's default.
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
    // The page side waits less for locks (250 ms) than the storing side (2 s). On PostgreSQL the
    // page side also has any statement stopped after 2 s.
    const bool pages = use == Use::Pages;
    if (sqlite) {
        // WAL lets pages be read while scores are written. synchronous=FULL
        // syncs the log at every commit, so a record counted as stored
        // survives a power cut too; batching keeps the cost to one sync per batch.
        // A page cache of 16 MiB keeps the indexes' upper levels and recent
        // rows in memory, where the default 2 MiB made every lookup a read;
        // the log is copied back every 64 MiB rather than every 4, so that an
        // index page changed by many batches is copied once, not each time.
        if (!Run(db, "PRAGMA journal_mode=WAL", error) || !Run(db, "PRAGMA synchronous=FULL", error) ||
            !Run(db, pages ? "PRAGMA busy_timeout=250" : "PRAGMA busy_timeout=2000", error) ||
            !Run(db, "PRAGMA cache_size=-16384", error) || !Run(db, "PRAGMA wal_autocheckpoint=16384", error))
            return false;
    } else if (!Run(db, pages ? "SET lock_timeout = '250ms'" : "SET lock_timeout = '2s'", error) ||
               (pages && !Run(db, "SET statement_timeout = '2s'", error))) {
        return false;
    }
    return MakeTables(error);
}

// Everything here runs in one transaction. Because of the && chains, each step after the first
// failure is skipped with that failure's error kept, and the whole transaction is rolled back.
bool ScoreStore::MakeTables(QString* error) {
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    const bool sqlite = target_.Engine == DatabaseTarget::Kind::SQLite;
    if (!db.transaction()) {
        *error = Reason(db.lastError());
        return false;
    }
    // Several servers may start at once on one PostgreSQL database: one at a
    // time makes the tables, the others find them made.
    const QString id = sqlite ? "id INTEGER PRIMARY KEY" : "id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY";
    // The lock's number is any the servers agree on: the score port's.
    bool made = (sqlite || Run(db, QString("SELECT pg_advisory_xact_lock(%1)").arg(kDefaultScorePort), error)) &&
                Run(db,
                    "CREATE TABLE IF NOT EXISTS scores (" + id +
                        ", size SMALLINT NOT NULL CHECK (size BETWEEN 1 AND 5)"
                        ", name TEXT NOT NULL"
                        ", email TEXT NOT NULL"
                        ", score BIGINT NOT NULL"
                        ", received_ms BIGINT NOT NULL"
                        ", sender_address TEXT NOT NULL"
                        ", sender_port INTEGER NOT NULL)",
                    error);
    // Checked games carry their board and turns; a database made before
    // games were checked gets the columns added.
    const QSqlRecord columns = db.record("scores");
    // The column name is the text before the blank; for example, "board_code TEXT" gives
    // "board_code". Only a column the table lacks is added, so running this on a database already
    // made changes nothing.
    for (const char* column : {"board_code TEXT", "block_types SMALLINT", "day INTEGER", "turns TEXT"}) {
        const QString name = QString::fromLatin1(column).section(' ', 0, 0);
        if (made && !columns.contains(name)) made = Run(db, QString("ALTER TABLE scores ADD COLUMN ") + column, error);
    }
    // The index orders match the ORDER BY of the ranking queries. The partial indexes' WHERE
    // clauses match the conditions those queries state. The unique index on (board_code, name) is
    // the conflict target of upsertGame_'s ON CONFLICT clause.
    made = made &&
           Run(db,
               "CREATE INDEX IF NOT EXISTS scores_best_of_size "
               "ON scores (size, score DESC, received_ms ASC, id ASC)",
               error) &&
           Run(db,
               "CREATE INDEX IF NOT EXISTS scores_best_checked "
               "ON scores (size, score DESC, received_ms ASC, id ASC) WHERE board_code IS NOT NULL",
               error) &&
           Run(db,
               "CREATE INDEX IF NOT EXISTS scores_best_of_day "
               "ON scores (day, size, score DESC, received_ms ASC, id ASC) WHERE day IS NOT NULL",
               error) &&
           // One game per name and board: the better one stays.
           Run(db,
               "CREATE UNIQUE INDEX IF NOT EXISTS scores_one_per_board "
               "ON scores (board_code, name) WHERE board_code IS NOT NULL",
               error) &&
           // One name per game: the same turns on a board are found at once.
           Run(db,
               "CREATE INDEX IF NOT EXISTS scores_same_game "
               "ON scores (board_code, turns) WHERE board_code IS NOT NULL",
               error) &&
           // Each name that a player's key used first, bound to that key.
           Run(db, "CREATE TABLE IF NOT EXISTS players (name TEXT PRIMARY KEY, player_key TEXT NOT NULL)", error);
    // If a step failed, Run has already set *error. If only the commit failed, the error comes
    // from the connection. Either way the transaction is rolled back.
    if (made && db.commit()) return true;
    if (made) *error = Reason(db.lastError());
    db.rollback();
    return false;
}

// A full chunk of kRowsPerInsert rows reuses one statement, kept in fullChunkInsert_ after its
// first preparation. A shorter tail is prepared each time and dropped on return. Example: 250 rows
// run as 100 (prepared), 100 (reused) and 50 (freshly prepared).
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
    // Positions run on across rows: row r, column c is bound at r × 7 + c.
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
    // 100 × 7 = 700 parameters, below SQLite's limit of 999.
    static_assert(kRowsPerInsert * kColumnsPerRow < 999);
    if (insert.exec()) return true;
    *error = Reason(insert.lastError());
    return false;
}

// Scores are inserted first, in chunks, and then games one by one, all in one transaction.
// *outcome is written only after a commit, so a failed batch reports no left-out counts. An empty
// batch returns true without touching the database or *outcome.
bool ScoreStore::Store(const RecordBatch& records, BatchOutcome* outcome, QString* error) {
    const std::vector<ReceivedScore>& batch = records.Scores;
    if (records.Empty()) return true;
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    if (!db.transaction()) {
        *error = Reason(db.lastError());
        return false;
    }
    const int total = static_cast<int>(batch.size());
    bool stored = true;
    // Stops at the first chunk that fails; `error` then holds that chunk's reason.
    for (int done = 0; stored && done < total; done += kRowsPerInsert)
        stored = InsertRows(batch.data() + done, std::min(kRowsPerInsert, total - done), error);
    BatchOutcome leftOut;
    for (auto game = records.Games.begin(); stored && game != records.Games.end(); ++game)
        stored = StoreGame(*game, &leftOut, error);
    if (stored && db.commit()) {
        *outcome = leftOut;
        return true;
    }
    if (stored) *error = Reason(db.lastError());
    db.rollback();
    return false;
}

// Prepares lazily on first use and keeps the query for the connection's life. On failure the query
// is reset, so the next call tries again.
bool ScoreStore::PrepareOnce(std::unique_ptr<QSqlQuery>& query, const QString& statement, QString* error) {
    if (query) return true;
    query = std::make_unique<QSqlQuery>(QSqlDatabase::database(connectionName_, false));
    if (query->prepare(statement)) return true;
    *error = Reason(query->lastError());
    query.reset();
    return false;
}

// A name belongs to the first player's key that used it; a record with no
// key (the first version) may use only a name no key holds.
bool ScoreStore::NameIsThePlayers(const QString& name, const QString& key, bool* theirs, QString* error) {
    // If no key holds the name and this record has one, the binding is inserted with conflicts
    // ignored, and then the holder is read again. This way, whichever row ended up stored decides.
    // The player owns the name when no key holds it or when the held key is theirs. With an empty
    // key, an unheld name is allowed and nothing is bound; a held one is refused.
    if (!PrepareOnce(findHolder_, "SELECT player_key FROM players WHERE name = ?", error) ||
        !PrepareOnce(bindName_,
                     "INSERT INTO players (name, player_key) VALUES (?, ?) ON CONFLICT (name) DO NOTHING", error))
        return false;
    auto holder = [&](std::optional<QString>* found) {
        findHolder_->bindValue(0, name);
        if (!findHolder_->exec()) return false;
        *found = findHolder_->next() ? std::optional(findHolder_->value(0).toString()) : std::nullopt;
        // finish releases the result, so the same prepared query can run again for the next
        // lookup.
        findHolder_->finish();
        return true;
    };
    std::optional<QString> held;
    if (!holder(&held)) {
        *error = Reason(findHolder_->lastError());
        return false;
    }
    if (!held && !key.isEmpty()) {
        // Another server on the database may bind it at the same moment:
        // whoever's row stands holds the name.
        bindName_->bindValue(0, name);
        bindName_->bindValue(1, key);
        if (!bindName_->exec()) {
            *error = Reason(bindName_->lastError());
            return false;
        }
        if (!holder(&held)) {
            *error = Reason(findHolder_->lastError());
            return false;
        }
    }
    *theirs = !held || *held == key;
    return true;
}

// Looks for a row with the same board and turns under a different name. LIMIT 1 is enough, because
// only whether such a row exists matters.
bool ScoreStore::StoredUnderAnotherName(const CheckedGame& game, const QString& name, bool* found, QString* error) {
    if (!PrepareOnce(findSameGame_,
                     "SELECT 1 FROM scores WHERE board_code = ? AND turns = ? AND name <> ? LIMIT 1", error))
        return false;
    findSameGame_->bindValue(0, QString::fromLatin1(game.Code));
    findSameGame_->bindValue(1, QString::fromLatin1(game.Turns));
    findSameGame_->bindValue(2, name);
    if (!findSameGame_->exec()) {
        *error = Reason(findSameGame_->lastError());
        return false;
    }
    *found = findSameGame_->next();
    findSameGame_->finish();
    return true;
}

// Checks run in order: the same game under another name, then a name held by another key, then the
// twin score is dropped if flagged, then the upsert. A game left out returns true, so the batch
// goes on; only a database error returns false and fails the whole batch.
bool ScoreStore::StoreGame(const ReceivedGame& received, BatchOutcome* outcome, QString* error) {
    const CheckedGame& game = received.Game;
    const QString name = QString::fromLatin1(game.Record.Name);
    const QString email = QString::fromLatin1(game.Record.Email);
    bool theirs = false, sameGame = false;
    if (!StoredUnderAnotherName(game, name, &sameGame, error)) return false;
    if (sameGame) {
        ++outcome->SameGameOtherName;
        return true;
    }
    if (!NameIsThePlayers(name, QString::fromLatin1(game.PlayerKey), &theirs, error)) return false;
    if (!theirs) {
        ++outcome->NameTaken;
        return true;
    }
    // The score the game sent before its record, now superseded by this:
    // the same game, from the same sender, just before (both were read off the
    // socket within moments of each other, whatever the database did since).
    if (!PrepareOnce(dropTwin_,
                     "DELETE FROM scores WHERE id IN (SELECT id FROM scores WHERE board_code IS NULL "
                     "AND size = ? AND score = ? AND name = ? AND email = ? AND sender_address = ? "
                     "AND received_ms BETWEEN ? AND ? ORDER BY received_ms DESC LIMIT 1)",
                     error) ||
        !PrepareOnce(upsertGame_,
                     "INSERT INTO scores (size, name, email, score, received_ms, sender_address, sender_port, "
                     "board_code, block_types, day, turns) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                     "ON CONFLICT (board_code, name) WHERE board_code IS NOT NULL DO UPDATE SET "
                     "email = excluded.email, score = excluded.score, received_ms = excluded.received_ms, "
                     "sender_address = excluded.sender_address, sender_port = excluded.sender_port, "
                     "turns = excluded.turns WHERE excluded.score > scores.score",
                     error))
        return false;

    // Deletes at most one row: the latest plain score (no board_code) with the same size, score,
    // name, address and sender address (not port), received within kJustBeforeMs before the game.
    // Example: a game received at 1,000,000 ms matches scores received from 990,000 to 1,000,000
    // ms.
    if (received.ReplacesScore) {
        QSqlQuery& drop = *dropTwin_;
        drop.bindValue(0, game.Record.Size);
        drop.bindValue(1, static_cast<qlonglong>(game.Record.Score));
        drop.bindValue(2, name);
        drop.bindValue(3, email);
        drop.bindValue(4, received.SenderAddress);
        drop.bindValue(5, static_cast<qlonglong>(received.ReceivedMs - kJustBeforeMs));
        drop.bindValue(6, static_cast<qlonglong>(received.ReceivedMs));
        if (!drop.exec()) {
            *error = Reason(drop.lastError());
            return false;
        }
    }

    QSqlQuery& upsert = *upsertGame_;
    upsert.bindValue(0, game.Record.Size);
    upsert.bindValue(1, name);
    upsert.bindValue(2, email);
    upsert.bindValue(3, static_cast<qlonglong>(game.Record.Score));
    upsert.bindValue(4, static_cast<qlonglong>(received.ReceivedMs));
    upsert.bindValue(5, received.SenderAddress);
    upsert.bindValue(6, static_cast<int>(received.SenderPort));
    upsert.bindValue(7, QString::fromLatin1(game.Code));
    upsert.bindValue(8, game.BlockTypes);
    // With no day, a typed null int is bound. The row then falls outside the day index and is
    // never picked up by BestOfDay.
    upsert.bindValue(9, game.Day ? QVariant(*game.Day) : QVariant(QMetaType::fromType<int>()));
    upsert.bindValue(10, QString::fromLatin1(game.Turns));
    if (!upsert.exec()) {
        *error = Reason(upsert.lastError());
        return false;
    }
    // A new row affects one row, and a higher score for the same name and board updates one. An
    // equal or lower score fails the DO UPDATE condition and affects none, so it is counted as not
    // better.
    if (upsert.numRowsAffected() == 0) ++outcome->NotBetter;
    return true;
}

// Equal scores are ordered by earlier arrival, then by id, so the order is the same every time.
std::optional<std::vector<RankedScore>> ScoreStore::TopFifty(int size, Listing listing, QString* error) {
    return Ranked(listing == Listing::CheckedOnly
                      ? "SELECT name, score, board_code, block_types FROM scores "
                        "WHERE size = ? AND board_code IS NOT NULL "
                        "ORDER BY score DESC, received_ms ASC, id ASC LIMIT ?"
                      : "SELECT name, score, board_code, block_types FROM scores WHERE size = ? "
                        "ORDER BY score DESC, received_ms ASC, id ASC LIMIT ?",
                  {size}, error);
}

std::optional<std::vector<RankedScore>> ScoreStore::BestOfDay(int32_t day, int size, QString* error) {
    // The explicit "day IS NOT NULL" repeats the partial index's condition, so the query matches
    // the index's WHERE clause.
    return Ranked("SELECT name, score, board_code, block_types FROM scores "
                  "WHERE day = ? AND size = ? AND day IS NOT NULL "
                  "ORDER BY score DESC, received_ms ASC, id ASC LIMIT ?",
                  {day, size}, error);
}

// The given values are bound in order, and kTopListLength is bound last as the LIMIT. Rank is the
// row's 1-based position, so equal scores still get different ranks. A row without a board reads
// as an empty code and 0 block types.
std::optional<std::vector<RankedScore>> ScoreStore::Ranked(const char* statement, const QVariantList& values,
                                                           QString* error) {
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    // Forward-only suits rows that are read once, front to back.
    query.setForwardOnly(true);
    if (!query.prepare(QString::fromLatin1(statement))) {
        *error = Reason(query.lastError());
        return std::nullopt;
    }
    for (const QVariant& value : values) query.addBindValue(value);
    query.addBindValue(kTopListLength);
    if (!query.exec()) {
        *error = Reason(query.lastError());
        return std::nullopt;
    }
    std::vector<RankedScore> best;
    best.reserve(kTopListLength);
    while (query.next()) {
        RankedScore row;
        row.Rank = static_cast<int>(best.size()) + 1;
        row.Name = query.value(0).toString();
        row.Score = query.value(1).toLongLong();
        row.Code = query.value(2).toString();
        row.BlockTypes = query.value(3).toInt();
        best.push_back(std::move(row));
    }
    return best;
}

// Returns nullopt with *error set when the query fails or returns no row.
std::optional<int64_t> ScoreStore::Count(QString* error) {
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    if (!query.exec("SELECT COUNT(*) FROM scores") || !query.next()) {
        *error = Reason(query.lastError());
        return std::nullopt;
    }
    return query.value(0).toLongLong();
}

}  // namespace quandrelo::server
