/*
 * Answers questions about the player's survey record without changing it. Every query goes through
 * ReadSave, directly or by way of StateOf, and fetches the record anew, so nothing is cached and
 * an answer reflects the save at the time of the call. SurveySettings contributes only the
 * advertisement limit.
 */
#include "Quillmoor/Gameplay/Survey/SurveyAggregate.h"

#include <stdexcept>
#include <utility>

#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlySurveySave.h"
#include "Quillmoor/Gameplay/Survey/SurveySettings.h"

namespace Tarnwick::Quillmoor::Gameplay::Survey {

SurveyAggregate::SurveyAggregate(std::shared_ptr<SurveySettings> settings,
                                 std::shared_ptr<GameSave::IGameSaveController> gameSaveController)
    : settings_(std::move(settings)), gameSaveController_(std::move(gameSaveController)) {
    // Refusing null here lets the queries dereference both services without checking.
    if (!settings_ || !gameSaveController_) {
        throw std::invalid_argument("SurveyAggregate is missing a service");
    }
}

std::shared_ptr<const GameSave::IReadOnlySurveySave> SurveyAggregate::ReadSave(
    GameSave::IGameSaveController& gameSaveController) {
    // Stays null when there is no save or the save yields no record; callers must test for that.
    std::shared_ptr<const GameSave::IReadOnlySurveySave> found;
    if (const auto save = gameSaveController.GetReadOnlySave()) {
        for (const auto& survey : save->SurveySave()) {
            found = survey;
        }
    }
    return found;
}

SurveyState SurveyAggregate::StateOf(GameSave::IGameSaveController& gameSaveController) {
    const auto save = ReadSave(gameSaveController);
    return save ? save->State() : SurveyState::NotStarted;
}

bool SurveyAggregate::HasStartedSurvey() const {
    // InProgress counts as started, and so does any later state.
    return StateOf(*gameSaveController_) != SurveyState::NotStarted;
}

bool SurveyAggregate::HasExceededAdvertisementDisplayCount() const {
    const auto save = ReadSave(*gameSaveController_);
    // Reaching the limit is enough: with a limit of 3, a count of 2 gives false and 3 gives true.
    // A missing record counts as 0.
    return (save ? save->AdvertisementDisplayCount() : 0) >= settings_->AdvertisementDisplayCount();
}

bool SurveyAggregate::HasPendingRewards() const {
    const auto save = ReadSave(*gameSaveController_);
    return save && !save->PendingRewards().Empty();
}

std::vector<std::shared_ptr<const SurveyRewardModel>> SurveyAggregate::GetPendingRewards() const {
    std::vector<std::shared_ptr<const SurveyRewardModel>> rewards;
    if (const auto save = ReadSave(*gameSaveController_)) {
        const auto pending = save->PendingRewards();
        for (std::size_t i = 0; i < pending.Count(); ++i) {
            rewards.push_back(pending.At(i));
        }
    }
    return rewards;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey
