// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/SimplePlayers.h"

#include <algorithm>

#include "game/BoardGroups.h"
#include "game/LineRecorder.h"
#include "game/SplitMix64.h"

namespace quandrelo {

namespace {

// Each turn the groups are found again on the current board. The chooser gets the groups, or the
// lone blocks when there are none. Its returned reference stays valid through Play, because groups
// is not touched again until the next Find.
template <typename Choose>
SolverLine PlayToTheEnd(const SolverPosition& position, Choose choose) {
    LineRecorder recorder(position);
    BoardGroups groups;
    while (!recorder.Game().Over()) {
        groups.Find(recorder.Game().Board());
        const auto& options = groups.Groups().empty() ? groups.LoneBlocks() : groups.Groups();
        const BoardGroup& chosen = choose(options);
        recorder.Play(chosen.X, chosen.Y);
    }
    return recorder.Finish();
}

}  // namespace

SolverLine PlayLargestGroupFirst(const SolverPosition& position) {
    return PlayToTheEnd(position, [](const std::vector<BoardGroup>& options) -> const BoardGroup& {
        // The comparison is strict, so among equal sizes max_element keeps the first one found.
        return *std::max_element(options.begin(), options.end(),
                                 [](const BoardGroup& a, const BoardGroup& b) { return a.Size < b.Size; });
    });
}

SolverLine PlayAtRandom(const SolverPosition& position, uint64_t seed) {
    SplitMix64 random(seed);
    return PlayToTheEnd(position, [&](const std::vector<BoardGroup>& options) -> const BoardGroup& {
        return options[random.Below(static_cast<uint32_t>(options.size()))];
    });
}

}  // namespace quandrelo
