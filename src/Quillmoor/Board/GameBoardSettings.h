#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Quillmoor/Board/IGameBoardSettings.h"
#include "Quillmoor/Board/MergeDropTableConfig.h"

namespace Tarnwick::Quillmoor::Board {

// The merge drop table with its own random source, made once per game context.
class GameBoardSettings final : public IGameBoardSettings {
public:
    // Uniform in [0, 1).
    using RandomSource = std::function<double()>;

    // Draws from the game's shared generator, which --seed seeds.
    explicit GameBoardSettings(MergeDropTableConfig mergeDropTable);
    GameBoardSettings(MergeDropTableConfig mergeDropTable, RandomSource random);

    [[nodiscard]] const std::vector<DropTableElement>& GetDropTable() const;
    [[nodiscard]] Tarnwick::Common::Option<DropTableElement> GetRandomDropTableElement(
        int32_t playerLevel, int32_t itemLevel) override;
    // In table order.
    [[nodiscard]] std::vector<DropTableElement> GetEligibleElements(int32_t playerLevel,
                                                                    int32_t itemLevel) const;
    [[nodiscard]] bool CanDropBubbleItem(int32_t playerLevel, int32_t itemLevel) const override;

private:
    MergeDropTableConfig mergeDropTable;
    RandomSource random;
};

}  // namespace Tarnwick::Quillmoor::Board
