#include "Quillmoor/Board/GameBoardSettings.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

#include "Platform/Core/Random.h"

namespace Tarnwick::Quillmoor::Board {

namespace {

GameBoardSettings::RandomSource ClockSeeded() {
    const auto seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    auto random = std::make_shared<Platform::Random>(seed);
    return [random] { return random->NextDouble(); };
}

}  // namespace

GameBoardSettings::GameBoardSettings(MergeDropTableConfig mergeDropTable)
    : GameBoardSettings(std::move(mergeDropTable), ClockSeeded()) {}

GameBoardSettings::GameBoardSettings(MergeDropTableConfig mergeDropTable, RandomSource random)
    : mergeDropTable(std::move(mergeDropTable)), random(random ? std::move(random) : ClockSeeded()) {}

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
    const double x = random();
    auto eligible = GetEligibleElements(playerLevel, itemLevel);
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
