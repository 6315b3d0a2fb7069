// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>

#include "game/GameRecord.h"
#include "game/GameResult.h"
#include "game/Refusal.h"

namespace quandrelo {

// Failures name every figure and code rather than dumping bytes. Every test
// that compares these must include this header: a printer seen by only some
// of the files of one test program would be an ODR violation.
inline void PrintTo(const GameResult& r, std::ostream* out) {
    *out << (r.Complete ? "complete" : "incomplete") << ", remaining " << r.Remaining << ", cleared "
         << r.BlocksCleared << " for " << r.ClearedPoints << ", remaining points " << r.RemainingPoints
         << ", bonus " << r.CompleteBonus << " counting " << r.BonusPoints << ", one-bombs " << r.OneBombs << " x "
         << r.OneBombValue << " = " << r.OneBombPoints << ", total " << r.Total
         << (r.NewGameOffered ? ", New Game offered" : ", New Game hidden") << (r.Assisted ? ", assisted" : "");
}

inline void PrintTo(const BoardCode& code, std::ostream* out) { *out << FormatBoardCode(code); }

inline void PrintTo(const RecordedTurn& turn, std::ostream* out) { *out << "\"" << FormatTurns({turn}) << "\""; }

inline void PrintTo(const GameRecord& record, std::ostream* out) { *out << FormatGameRecord(record); }

// A refusal by its reason's number and the fields it fills: the wording is the windows'.
inline std::ostream& operator<<(std::ostream& out, const Refusal& r) {
    out << "refusal " << static_cast<int>(r.Reason);
    if (!r.Quoted.empty()) out << " quoting \"" << r.Quoted << "\"";
    if (!r.Example.empty()) out << " example " << r.Example;
    if (r.Length || r.Limit) out << " length " << r.Length << " of " << r.Limit;
    if (r.Turn) out << " turn " << r.Turn;
    if (r.Click) out << " at (" << r.Column << ", " << r.Row << ")";
    return out;
}

inline void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal; }

}  // namespace quandrelo
