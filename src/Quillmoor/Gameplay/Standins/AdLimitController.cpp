/*
 * Answers whether a type of advert has used up its allowance, by finding the configured limit for
 * the type and comparing it with the counter in the player's save.
 */
#include "Quillmoor/Gameplay/Standins/AdLimitController.h"

#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyAdSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/Gameplay/Settings/GlobalGameConfig.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

AdLimitController::AdLimitController(std::shared_ptr<Settings::GlobalGameConfig> config,
                                     std::shared_ptr<GameSave::IGameSaveController> saves)
    : config_(std::move(config)), saves_(std::move(saves)) {}

Tarnwick::Common::Option<Common::PlayerStateDefinitions::AdLimitSetting> AdLimitController::GetAdLimitSetting(
    Common::PlayerStateDefinitions::AdLimitType type) const {
    // The config is injected as optional, so null is a normal case and gives no limit; with
    // duplicate rows the first wins.
    if (config_) {
        for (const auto& candidate : config_->AdLimits) {
            if (candidate.Type == type) {
                return candidate;
            }
        }
    }
    return {};
}

bool AdLimitController::IsAdLimitReached(Common::PlayerStateDefinitions::AdLimitType type,
                                         int32_t additionalData) const {
    const auto found = GetAdLimitSetting(type);
    if (!found.HasValue()) {
        return false;
    }
    const auto setting = found.GetOrElse({});
    // Stays 0 when the save, its advert part or a matching counter is absent, so a missing record
    // counts as nothing watched.
    int32_t watched = 0;
    const auto save = saves_ ? saves_->GetReadOnlySave() : nullptr;
    if (const auto ads = save ? save->AdSave().GetOrElse(nullptr) : nullptr) {
        for (const auto& counter : ads->AdLimits()) {
            // Counters are kept per type and extra key, while the limit is looked up by type
            // alone.
            if (counter.Type == type && counter.AdditionalData == additionalData) {
                watched = counter.Amount;
                break;
            }
        }
    }
    // Reaching the amount already counts: with a limit of 5, 4 watched gives false and 5 gives
    // true; a limit of 0 is reached at once.
    return watched >= setting.Amount;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
