// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/BoardGroups.h"
#include "game/FastGame.h"
#include "game/SearchBudget.h"
#include "game/Solver.h"
#include "game/SplitMix64.h"

namespace quandrelo {

// Beam search over whole games: turn by turn, every click of every game in
// the beam is tried and the best distinct boards by an estimate of their final
// total go on to the next turn. A beam of width w costs about w times a beam
// of width one, so the search runs beams of doubling width, the last one
// sized to the budget left, and keeps the best finished game any of them met.
class BeamSearch {
public:
    BeamSearch(const SolverPosition& position, SearchBudget& budget, uint64_t seed, SolverControl* control);

    // Ends the search early once `unpaidBeams` beams in a row after the first
    // `unconditionalSeconds` of work each raised the best total by less than
    // `minGain` of it: each beam costs about as much as all before it, so a
    // beam that found little says the next would find little for twice the work.
    void StopWhenBeamsStopPaying(double minGain, double unconditionalSeconds);

    // Takes a line found some other way when it beats the best so far.
    void Offer(const SolverLine& line);
    void Run();

    const std::optional<SolverLine>& Best() const { return best_; }

private:
    struct Move {
        uint8_t X = 0;
        uint8_t Y = 0;
    };
    // A game in the beam, and the last click of the path that led to it.
    struct Entry {
        FastGame Game;
        uint32_t Node;
    };
    struct Candidate {
        double Value;
        uint64_t Hash;
        uint32_t Parent;  // in beam_
        Move Click;
    };
    // The clicks of every game in the beam, as a tree: each node its click and
    // the node before it.
    struct PathNode {
        uint32_t Parent;
        Move Click;
    };
    static constexpr uint32_t kNoNode = UINT32_MAX;
    static constexpr int kUnpaidBeamsToStop = 2;

    enum class BeamEnd { TriedEverything, LeftBoardsOut, OutOfBudget };
    BeamEnd RunBeam(size_t width);
    // Counts a beam that ended with `before` the best total as it began.
    bool StoppedPaying(int32_t before);
    void Expand(uint32_t index);
    void KeepBest(size_t width);
    // Clicks worth trying in `game`, whose groups groups_ holds.
    void ListClicks(const FastGame& game);
    double Estimate(const FastGame& game) const;
    void OfferFinished(const FastGame& game, uint32_t node, Move last);

    const SolverPosition& start_;
    SearchBudget& budget_;
    SplitMix64 random_;
    SolverControl* control_;
    std::optional<SolverLine> best_;
    double minGain_ = 0;
    uint64_t unconditionalWork_ = 0;
    int unpaidBeams_ = 0;

    std::vector<Entry> beam_, next_;
    std::vector<Candidate> candidates_;
    std::vector<PathNode> nodes_;
    std::vector<Move> clicks_;
    BoardGroups groups_;
    FastGame child_;
};

}  // namespace quandrelo
