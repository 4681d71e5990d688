#pragma once

#include <memory>

#include "Platform/Async/Task.h"
#include "Platform/Di/Inject.h"
#include "Quillmoor/Gameplay/Survey/SurveyRewardModel.h"

namespace Tarnwick::Quillmoor::UI {
class UIController;
}
namespace Tarnwick::Quillmoor::PlayerLevel {
class IPlayerLevelAggregate;
struct PlayerLevelUpSignal;
}  // namespace Tarnwick::Quillmoor::PlayerLevel

namespace Tarnwick::Quillmoor::Gameplay::Survey {
class SurveyAggregate;
class SurveyController;
namespace Signals {
struct SurveyCompleted;
}
}  // namespace Tarnwick::Quillmoor::Gameplay::Survey

namespace Tarnwick::Quillmoor::Gameplay::Survey::UI {

class SurveyPopupSettings;

// When the survey's popups are queued: the advertisement at a start while the survey is not started and
// was shown fewer times than allowed, and once more on reaching the unlock level; a reward popup for each
// pending reward at a start and for each completion. Keeps no state: the save and the level decide.
class SurveyPopupHandler final : public std::enable_shared_from_this<SurveyPopupHandler> {
public:
    static constexpr const char* AdvertisementPopupName = "SurveyAdvertisementPopup";
    static constexpr const char* RewardPopupName = "SurveyRewardPopup";

    using Inject = Platform::Di::Inject<Quillmoor::UI::UIController, SurveyAggregate, SurveyController,
                                        PlayerLevel::IPlayerLevelAggregate, SurveyPopupSettings>;

    SurveyPopupHandler(std::shared_ptr<Quillmoor::UI::UIController> uiController,
                       std::shared_ptr<SurveyAggregate> surveyAggregate,
                       std::shared_ptr<SurveyController> surveyController,
                       std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
                       std::shared_ptr<SurveyPopupSettings> popupSettings);

    // On the application start: the advertisement when due, then every pending reward.
    void Start();
    [[nodiscard]] Platform::Async::Task<bool> TryPresentAdvertisement();
    [[nodiscard]] bool ShouldPresentAdvertisement() const;
    // Queues the advertisement once the popups are installed and counts the showing.
    [[nodiscard]] Platform::Async::Task<> PresentAdvertisement();
    void TryPresentReward();
    [[nodiscard]] bool ShouldPresentRewards() const;
    [[nodiscard]] Platform::Async::Task<> QueueRewardPopup(std::shared_ptr<const SurveyRewardModel> reward);

    void HandleSurveyCompleted(const Signals::SurveyCompleted& signal);
    // Reaching the unlock level exactly offers the advertisement whatever the record says.
    void HandleLevelUp(const PlayerLevel::PlayerLevelUpSignal& signal);

private:
    std::shared_ptr<Quillmoor::UI::UIController> uiController_;
    std::shared_ptr<SurveyAggregate> surveyAggregate_;
    std::shared_ptr<SurveyController> surveyController_;
    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate_;
    std::shared_ptr<SurveyPopupSettings> popupSettings_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey::UI
