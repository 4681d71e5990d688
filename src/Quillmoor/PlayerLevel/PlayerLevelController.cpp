/*
 * Compares the player's experience with what the next level asks for and raises the level when it
 * is reached. Level and experience live in the save and change only through commands sent to it;
 * the controller itself remembers just a forced requirement and the last level it reported as
 * missing. TryLevelUp does one level a call: it saves the level, adds the gifts, then tells
 * analytics, the signal bus and the LevelUp listeners, in that order.
 */
#include "Quillmoor/PlayerLevel/PlayerLevelController.h"

#include <exception>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/Analytics/IPlayerAnalyticsController.h"
#include "Quillmoor/GameSave/Commands/GiftBox/AddGiftCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyGeneralSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/PlayerLevel/AdjustPlayerExperienceBelowLimitCommand.h"
#include "Quillmoor/PlayerLevel/LevelUpCommand.h"
#include "Quillmoor/PlayerLevel/PlayerLevelUpSignal.h"

namespace Tarnwick::Quillmoor::PlayerLevel {

PlayerLevelController::PlayerLevelController(
    PlayerLevelTable table, std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<Analytics::IPlayerAnalyticsController> playerAnalyticsController,
    std::shared_ptr<Platform::Di::SignalBus> signalBus)
    : table_(std::move(table)),
      gameSaveController_(std::move(gameSaveController)),
      playerAnalyticsController_(std::move(playerAnalyticsController)),
      signalBus_(std::move(signalBus)) {
    // A missing table is accepted: unless a requirement is forced, the next level then cannot be
    // reached in practice.
    if (!gameSaveController_ || !playerAnalyticsController_ || !signalBus_) {
        throw std::invalid_argument("PlayerLevelController needs the save, player analytics and signal bus");
    }
}

// Without a general save the level reads 0, so the next level looked up is 1.
int32_t PlayerLevelController::PlayerLevel() const {
    return gameSaveController_->GetReadOnlySave()->GeneralSave().Match(
        [](const std::shared_ptr<const GameSave::IReadOnlyGeneralSave>& general) { return general->Level(); },
        [] { return 0; });
}

int32_t PlayerLevelController::PlayerExperience() const {
    return gameSaveController_->GetReadOnlySave()->GeneralSave().Match(
        [](const std::shared_ptr<const GameSave::IReadOnlyGeneralSave>& general) {
            return general->Experience();
        },
        [] { return 0; });
}

int32_t PlayerLevelController::GetRequiredExperienceForNextLevel() const {
    // A forced value goes out as it is, ahead of the table and its checks, and applies to
    // whichever level is next until it is cleared.
    if (forcedRequirement_.HasValue()) {
        return forcedRequirement_.Match([](int32_t value) { return value; }, [] { return 0; });
    }
    const int32_t nextLevel = PlayerLevel() + 1;
    const auto required = PlayerLevelConfigExtensions::GetRequiredExperienceForLevel(table_, nextLevel);
    // The 0 is only a filler for a missing row; HasValue below tells that case from a row that
    // really holds 0.
    const int32_t fromTable = required.Match([](int32_t value) { return value; }, [] { return 0; });
    // Asked every frame by the level badge: each level's missing row is reported once.
    const bool report = loggedMissingLevel_ != nextLevel;
    if (!required.HasValue()) {
        if (report) {
            loggedMissingLevel_ = nextLevel;
            TWDebug::LogError("No configured required experience for level " + std::to_string(nextLevel));
        }
        // Experience below the int32 maximum cannot meet this, so levelling stops after the last
        // configured row.
        return std::numeric_limits<int32_t>::max();
    }
    if (fromTable <= 0) {
        // A row that asks for nothing would let experience turn negative; treat it as missing.
        if (report) {
            loggedMissingLevel_ = nextLevel;
            TWDebug::LogError("Invalid required experience " + std::to_string(fromTable) + " for level " +
                              std::to_string(nextLevel));
        }
        return std::numeric_limits<int32_t>::max();
    }
    return fromTable;
}

bool PlayerLevelController::HasReachedRequiredExperienceToLevelUp() const {
    return PlayerExperience() >= GetRequiredExperienceForNextLevel();
}

// Passes the requirement to the command as its limit, and leaves the save alone while experience
// is still under it.
void PlayerLevelController::AdjustExcessiveExperience() {
    const int32_t required = GetRequiredExperienceForNextLevel();
    if (PlayerExperience() >= required) {
        gameSaveController_->ModifySave(AdjustPlayerExperienceBelowLimitCommand(required), true);
    }
}

bool PlayerLevelController::TryLevelUp() {
    // Both values are read before the save changes; afterwards the requirement would be that of
    // the level after the new one.
    const int32_t required = GetRequiredExperienceForNextLevel();
    const int32_t experience = PlayerExperience();
    if (experience < required) {
        return false;
    }
    const int32_t newLevel = PlayerLevel() + 1;
    // Experience above the requirement carries over: with 130 against 100, the new level starts at
    // 30.
    gameSaveController_->ModifySave(LevelUpCommand(newLevel, experience - required), true);
    // The level is saved first, then one gift for each listed item, so an item listed twice is
    // added twice. A level without a row adds none.
    for (const auto& itemId : PlayerLevelConfigExtensions::GetRewardsForLevel(table_, newLevel)) {
        gameSaveController_->ModifySave(GameSave::General::Commands::GiftBox::AddGiftCommand(itemId, false),
                                        true);
    }
    playerAnalyticsController_->SendPlayerLevelUp(newLevel);
    // The level is already saved here, so a standard exception from the signal is logged and goes
    // no further; otherwise the LevelUp listeners would miss the level and the caller would not
    // get its true.
    try {
        signalBus_->Fire(PlayerLevelUpSignal{newLevel});
    } catch (const std::exception& exception) {
        TWDebug::LogException(exception);
    }
    // Comes last, so listeners find the new level and its gifts already sent to the save.
    levelUp_.Invoke(newLevel);
    return true;
}

// An empty Option hands the decision back to the table.
void PlayerLevelController::ForceNextLevelRequiredExperience(Tarnwick::Common::Option<int32_t> experience) {
    forcedRequirement_ = std::move(experience);
}

}  // namespace Tarnwick::Quillmoor::PlayerLevel
