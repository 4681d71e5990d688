/*
 * Decides which bonus, if any, a merge drops. The table is filtered by player and item level, and
 * one random number is then compared with the cumulative thresholds of what remains. The bubble
 * query uses the same filter but draws nothing, so asking it doesn't shift the random sequence.
 */
#include "Quillmoor/Board/GameBoardSettings.h"

#include <algorithm>
#include <utility>

#include "Platform/Core/Random.h"

namespace Tarnwick::Quillmoor::Board {

namespace {

// The game's one generator, so a run with --seed drops the same bonuses again.
GameBoardSettings::RandomSource SharedDraw() {
    return [] { return Platform::Random::Shared().NextDouble(); };
}

}  // namespace

GameBoardSettings::GameBoardSettings(MergeDropTableConfig mergeDropTable)
    : GameBoardSettings(std::move(mergeDropTable), SharedDraw()) {}

// An empty `random` falls back to the shared generator. Inside the initialisers both names mean
// the parameters, not the members.
GameBoardSettings::GameBoardSettings(MergeDropTableConfig mergeDropTable, RandomSource random)
    : mergeDropTable(std::move(mergeDropTable)), random(random ? std::move(random) : SharedDraw()) {}

const std::vector<DropTableElement>& GameBoardSettings::GetDropTable() const {
    return mergeDropTable.Drops;
}

std::vector<DropTableElement> GameBoardSettings::GetEligibleElements(int32_t playerLevel,
                                                                     int32_t itemLevel) const {
    std::vector<DropTableElement> eligible;
    for (const auto& element : mergeDropTable.Drops) {
        if (playerLevel >= element.MinPlayerLevel && itemLevel >= element.MinItemLevel) {
            eligible.push_back(element);
        }
    }
    return eligible;
}

Tarnwick::Common::Option<DropTableElement> GameBoardSettings::GetRandomDropTableElement(int32_t playerLevel,
                                                                                        int32_t itemLevel) {
    // Drawn before the filter, so each call uses up one number even when nothing is eligible.
    const double x = random();
    auto eligible = GetEligibleElements(playerLevel, itemLevel);
    // The first threshold above x must be the smallest such one. With 0.2 and 0.5, x = 0.1 takes
    // the first, 0.3 the second and 0.7 nothing. On equal thresholds the earlier table entry wins.
    std::stable_sort(
        eligible.begin(), eligible.end(),
        [](const DropTableElement& a, const DropTableElement& b) { return a.DropChance < b.DropChance; });
    for (const auto& element : eligible) {
        // Compared as written in the table: 0.2 is not below a chance of 0.2.
        if (element.DropChance > static_cast<float>(x)) {
            return element;
        }
    }
    return {};
}

bool GameBoardSettings::CanDropBubbleItem(int32_t playerLevel, int32_t itemLevel) const {
    const auto eligible = GetEligibleElements(playerLevel, itemLevel);
    return std::any_of(eligible.begin(), eligible.end(),
                       [](const DropTableElement& e) { return e.InBubble; });
}

}  // namespace Tarnwick::Quillmoor::Board
