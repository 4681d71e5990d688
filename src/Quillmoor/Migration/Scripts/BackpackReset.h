#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Quillmoor/Migration/IMigrationCommand.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

// Leaves the legacy state with exactly one backpack item: on the board (its first empty cell when it had
// none) or, with a full board, as the next gift; never inside the backpack.
class BackpackReset final : public IMigrationCommand<> {
public:
    static constexpr std::string_view GIFTS_PREFS_KEY = "gifts";
    static constexpr std::string_view BOARD_STATE_PREFS_KEY = "savedgame";
    static constexpr std::string_view BACKPACK_PREFS_KEY = "backpack";
    static constexpr std::string_view BACKPACK_IDENTIFIER = "backpack1";
    static constexpr std::string_view ITEM_ID_PROPERTY_NAME = "itemDataName";

    struct Input {
        std::string Gifts;
        std::string Board;
        std::string Backpack;
    };
    struct Output {
        std::string Gifts;
        std::string Board;
        std::string Backpack;
    };

    void Execute() override;

    [[nodiscard]] static Input GetInput();
    // Throws MigrationException for records it cannot read; then nothing is written.
    [[nodiscard]] static Output Migrate(const Input& input);
    static void HandleOutput(const Output& output);

private:
    [[nodiscard]] static std::string MigrateBackpack(const std::string& backpack);
    // The board text and whether it held a backpack.
    [[nodiscard]] static std::pair<std::string, bool> RemoveExtraBackpacksFromBoard(const std::string& board);
    [[nodiscard]] static std::string RemoveBackpacksFromGiftHolder(const std::string& gifts);
    // The board with the backpack in its first empty cell, or nothing when no cell is empty.
    [[nodiscard]] static std::optional<std::string> TryAddBackpackToBoard(const std::string& board);
    [[nodiscard]] static std::string AddBackpackAsFirstInGifts(const std::string& gifts);
};

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
