// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/BeamSearch.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "game/LineRecorder.h"

namespace quandrelo {

namespace {

// The estimate of a game's final total, beyond its score: a one-bomb left is
// worth its reward, a type down to one block will cost a one-bomb, a lone
// block may come to cost one (a tenth of one, by the odds), and blocks of one
// type could still join into a group that scores the triangle of their number.
constexpr double kLoneBlockShareOfOneBomb = 0.1;
constexpr double kTypePotentialShare = 0.05;
// One-bombs are worth so much that the search tries them on lone blocks only
// when it may need them: no group is left, the block is the last of its type,
// or few blocks are left.
constexpr int kBlocksLeftForAnyOneBomb = 15;
// Breaks ties between equal estimates by the seed.
constexpr double kTieNoise = 1.0;
// Work charged for copying a game and playing a click on it, beyond the
// blocks looked at.
constexpr uint64_t kWorkPerChild = 100;

using TypeCounts = std::array<int, SettledBoard::kMaxBlockType + 1>;

TypeCounts CountTypes(const BoardGroups& groups) {
    TypeCounts counts{};
    for (const BoardGroup& group : groups.Groups()) counts[group.Type] += group.Size;
    for (const BoardGroup& lone : groups.LoneBlocks()) counts[lone.Type] += 1;
    return counts;
}

}  // namespace

BeamSearch::BeamSearch(const SolverPosition& position, SearchBudget& budget, uint64_t seed, SolverControl* control)
    : start_(position), budget_(budget), random_(seed), control_(control), child_(position) {}

void BeamSearch::Offer(const SolverLine& line) {
    if (best_ && best_->Total >= line.Total) return;
    best_ = line;
    if (control_) control_->Offer(line);
}

void BeamSearch::StopWhenBeamsStopPaying(double minGain, double unconditionalSeconds) {
    minGain_ = minGain;
    unconditionalWork_ = SearchBudget::WorkFor(unconditionalSeconds);
}

bool BeamSearch::StoppedPaying(int32_t before) {
    if (minGain_ <= 0 || budget_.Used() < unconditionalWork_) return false;
    const double gain = static_cast<double>(best_->Total) - before;
    if (gain >= minGain_ * std::max(1.0, std::abs(static_cast<double>(before))))
        unpaidBeams_ = 0;
    else
        ++unpaidBeams_;
    return unpaidBeams_ >= kUnpaidBeamsToStop;
}

void BeamSearch::Run() {
    double width = 1;
    while (!budget_.Over()) {
        const uint64_t before = budget_.Used();
        const int32_t bestBefore = best_ ? best_->Total : INT32_MIN;
        // A beam that never had to leave a board out has tried every game:
        // no wider beam can find more.
        if (RunBeam(static_cast<size_t>(width)) == BeamEnd::TriedEverything) return;
        if (bestBefore != INT32_MIN && StoppedPaying(bestBefore)) return;
        const double cost = static_cast<double>(std::max<uint64_t>(budget_.Used() - before, 1));
        const double left = static_cast<double>(budget_.Left());
        // Double while the next beam and one after it fit; then one last beam
        // as wide as the rest of the budget allows.
        width = left >= 3 * cost ? width * 2 : std::max(1.0, width * left / cost);
    }
}

BeamSearch::BeamEnd BeamSearch::RunBeam(size_t width) {
    nodes_.clear();
    beam_.clear();
    beam_.push_back({FastGame(start_), kNoNode});
    if (beam_.front().Game.Over()) {
        LineRecorder recorder(start_);
        Offer(recorder.Finish());
        return BeamEnd::TriedEverything;
    }
    BeamEnd end = BeamEnd::TriedEverything;
    while (!beam_.empty()) {
        candidates_.clear();
        for (uint32_t index = 0; index < beam_.size(); ++index) {
            if (budget_.Over()) return BeamEnd::OutOfBudget;
            Expand(index);
        }
        if (candidates_.size() > width) end = BeamEnd::LeftBoardsOut;
        KeepBest(width);
        next_.clear();
        for (const Candidate& candidate : candidates_) {
            const Entry& parent = beam_[candidate.Parent];
            nodes_.push_back({parent.Node, candidate.Click});
            next_.push_back({parent.Game, static_cast<uint32_t>(nodes_.size() - 1)});
            next_.back().Game.Play(candidate.Click.X, candidate.Click.Y);
        }
        std::swap(beam_, next_);
    }
    return end;
}

void BeamSearch::Expand(uint32_t index) {
    const Entry& entry = beam_[index];
    groups_.Find(entry.Game.Board());
    budget_.Spend(static_cast<uint64_t>(entry.Game.Board().Blocks()));
    ListClicks(entry.Game);
    for (const Move click : clicks_) {
        child_ = entry.Game;
        child_.Play(click.X, click.Y);
        budget_.Spend(static_cast<uint64_t>(child_.Board().Blocks()) + kWorkPerChild);
        if (child_.Over()) {
            OfferFinished(child_, entry.Node, click);
            continue;
        }
        groups_.Find(child_.Board());
        const double value = Estimate(child_) + kTieNoise * static_cast<double>(random_.Below(1024)) / 1024;
        const uint64_t hash = child_.Board().Hash() ^ static_cast<uint64_t>(child_.OneBombs()) * 0x9E3779B97F4A7C15ull;
        candidates_.push_back({value, hash, index, click});
    }
}

void BeamSearch::ListClicks(const FastGame& game) {
    clicks_.clear();
    for (const BoardGroup& group : groups_.Groups()) clicks_.push_back({group.X, group.Y});
    if (game.OneBombs() == 0) return;
    const bool anyLoneBlock = groups_.Groups().empty() || game.Board().Blocks() <= kBlocksLeftForAnyOneBomb;
    const TypeCounts counts = CountTypes(groups_);
    for (const BoardGroup& lone : groups_.LoneBlocks())
        if (anyLoneBlock || counts[lone.Type] == 1) clicks_.push_back({lone.X, lone.Y});
}

double BeamSearch::Estimate(const FastGame& game) const {
    const TypeCounts counts = CountTypes(groups_);
    double potential = 0;
    int lastOfType = 0;
    for (const int count : counts) {
        potential += count * (count + 1) / 2.0;
        lastOfType += count == 1;
    }
    return game.Score() + static_cast<double>(game.OneBombs() - lastOfType) * game.OneBombValue() +
           kTypePotentialShare * potential -
           kLoneBlockShareOfOneBomb * game.OneBombValue() * static_cast<double>(groups_.LoneBlocks().size());
}

void BeamSearch::KeepBest(size_t width) {
    // One candidate per board and one-bomb count: the best.
    std::sort(candidates_.begin(), candidates_.end(), [](const Candidate& a, const Candidate& b) {
        return a.Hash != b.Hash ? a.Hash < b.Hash : a.Value > b.Value;
    });
    candidates_.erase(std::unique(candidates_.begin(), candidates_.end(),
                                  [](const Candidate& a, const Candidate& b) { return a.Hash == b.Hash; }),
                      candidates_.end());
    if (candidates_.size() <= width) return;
    std::nth_element(candidates_.begin(), candidates_.begin() + static_cast<std::ptrdiff_t>(width), candidates_.end(),
                     [](const Candidate& a, const Candidate& b) {
                         return a.Value != b.Value ? a.Value > b.Value : a.Hash < b.Hash;
                     });
    candidates_.resize(width);
}

void BeamSearch::OfferFinished(const FastGame& game, uint32_t node, Move last) {
    if (best_ && game.FinalTotal() <= best_->Total) return;
    std::vector<Move> clicks{last};
    for (; node != kNoNode; node = nodes_[node].Parent) clicks.push_back(nodes_[node].Click);
    LineRecorder recorder(start_);
    for (auto click = clicks.rbegin(); click != clicks.rend(); ++click) recorder.Play(click->X, click->Y);
    Offer(recorder.Finish());
}

}  // namespace quandrelo
