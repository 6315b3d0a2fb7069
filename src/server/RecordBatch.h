// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "server/GameRecordCheck.h"
#include "server/ScoreRecord.h"

#include <QString>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace quandrelo::server {

// An accepted record with where and when it arrived.
struct ReceivedScore {
    ScoreRecord Record;
    int64_t ReceivedMs = 0;  // milliseconds since 1970 UTC
    QString SenderAddress;
    uint16_t SenderPort = 0;
};

// A checked game with where and when it arrived.
struct ReceivedGame {
    CheckedGame Game;
    int64_t ReceivedMs = 0;
    QString SenderAddress;
    uint16_t SenderPort = 0;
    // The score its game sent just before it was handed over to be stored,
    // and is to be replaced by the game.
    bool ReplacesScore = false;
};

// A batch is stored as one transaction, all or nothing, and is handed over
// to be stored when it holds this many records or its oldest has waited
// this long. Records read but not yet committed are at most one batch's
// worth, what is being committed and what is filling together: that is
// what a crash can lose, whichever the database. Past that the receiver
// leaves datagrams in the socket's buffer until a commit ends.
constexpr std::size_t kMostPerBatch = 2000;
constexpr std::chrono::milliseconds kLongestBatchWait{50};
constexpr std::size_t kMostUncommitted = kMostPerBatch;

// Accepted records on their way to the database, every kind in one batch.
struct RecordBatch {
    std::vector<ReceivedScore> Scores;
    std::vector<ReceivedGame> Games;

    std::size_t Size() const { return Scores.size() + Games.size(); }
    bool Empty() const { return Scores.empty() && Games.empty(); }
    void Take(RecordBatch&& later) {
        Append(Scores, later.Scores);
        Append(Games, later.Games);
    }

private:
    template <typename Record>
    static void Append(std::vector<Record>& to, std::vector<Record>& from) {
        to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
    }
};

// What a committed batch left out, by reason.
struct BatchOutcome {
    // Checked games that scored no more than the same name's on the same board.
    std::size_t NotBetter = 0;
    // Checked games under a name another player's key was first to use.
    std::size_t NameTaken = 0;
    // Checked games whose turns on their board are stored under another name.
    std::size_t SameGameOtherName = 0;

    std::size_t LeftOut() const { return NotBetter + NameTaken + SameGameOtherName; }
};

// Where batches are written: the score database, or a stand-in in tests.
class BatchStore {
public:
    virtual ~BatchStore() = default;
    // All of the batch or none of it; false with *error when none.
    virtual bool Store(const RecordBatch& batch, BatchOutcome* outcome, QString* error) = 0;
};

}  // namespace quandrelo::server
