#include "Quillmoor/Gameplay/Standins/AdLimitController.h"

#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyAdSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/Gameplay/Settings/GlobalGameConfig.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

AdLimitController::AdLimitController(std::shared_ptr<Settings::GlobalGameConfig> config,
                                     std::shared_ptr<GameSave::IGameSaveController> saves)
    : config_(std::move(config)), saves_(std::move(saves)) {}

bool AdLimitController::IsAdLimitReached(Common::PlayerStateDefinitions::AdLimitType type,
                                         int32_t additionalData) const {
    if (!config_) {
        return false;
    }
    const Common::PlayerStateDefinitions::AdLimitSetting* setting = nullptr;
    for (const auto& candidate : config_->AdLimits) {
        if (candidate.Type == type) {
            setting = &candidate;
            break;
        }
    }
    if (setting == nullptr) {
        return false;
    }
    int32_t watched = 0;
    const auto save = saves_ ? saves_->GetReadOnlySave() : nullptr;
    if (const auto ads = save ? save->AdSave().GetOrElse(nullptr) : nullptr) {
        for (const auto& counter : ads->AdLimits()) {
            if (counter.Type == type && counter.AdditionalData == additionalData) {
                watched = counter.Amount;
                break;
            }
        }
    }
    return watched >= setting->Amount;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
