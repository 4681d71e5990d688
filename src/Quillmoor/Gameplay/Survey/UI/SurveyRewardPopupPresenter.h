#pragma once

#include <memory>

#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Gameplay/Survey/UI/SurveyRewardPopupPayload.h"
#include "Quillmoor/UI/Core/PresentableBase.h"

namespace Platform::Engine {
class Transform;
}
namespace Tarnwick::Quillmoor::UI {
class ResourceHeaderPresenter;
class SimplePopupAnimator;
}  // namespace Tarnwick::Quillmoor::UI
namespace Tarnwick::Quillmoor::VisualEffects {
class IEffectSpawner;
}
namespace Tarnwick::Quillmoor::Gameplay::Survey {
class SurveyController;
}

namespace Tarnwick::Quillmoor::Gameplay::Survey::UI {

// "SurveyRewardPopup": the gems a completed survey earned. The claim button, the close button and a
// background tap all pay them, with the gems flying to the header; the back button hides the popup and
// the reward waits for the next start. Shown without the survey installed, it says so in a warning and
// only closes.
class SurveyRewardPopupPresenter : public PresentableBase<SurveyRewardPopupPayload> {
public:
    using Payload = SurveyRewardPopupPayload;
    static constexpr const char* PopupName = "SurveyRewardPopup";
    static constexpr const char* TitleTerm = "Survey/Reward/Title";
    static constexpr const char* TextTerm = "Survey/Reward/Text";
    static constexpr const char* ClaimTerm = "Survey/Reward/Claim";
    static constexpr const char* NotInstalledMessage = "Survey is not installed.";
    static constexpr double AnimationSeconds = 0.25;
    static constexpr float FadeSeconds = 0.25F;
    static constexpr int AfterFlightMs = 125;
    // The legacy resource index of gems, as the flyers know it.
    static constexpr int32_t GemsFlyerType = 3;

    Platform::Engine::ObjectRef<Platform::Engine::GameObject> Background;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> ClaimRewardButton;
    Platform::Engine::ObjectRef<Platform::Ui::CanvasGroup> RewardContainerCanvasGroup;
    Platform::Engine::ObjectRef<Platform::Ui::Text> RewardAmount;

    SurveyRewardPopupPresenter() = default;
    SurveyRewardPopupPresenter(const SurveyRewardPopupPresenter&) = default;
    SurveyRewardPopupPresenter& operator=(const SurveyRewardPopupPresenter&) = delete;

    // Any may be null: without the controller nothing is paid, without the others nothing flies.
    void Setup(std::shared_ptr<Quillmoor::UI::ResourceHeaderPresenter> resourceHeaderPresenter,
               std::shared_ptr<SurveyController> surveyController,
               std::shared_ptr<VisualEffects::IEffectSpawner> effectSpawner);
    void InjectDependencies(Platform::Di::Container& container) override;

    using PresentableBase::Present;
    [[nodiscard]] Platform::Async::Task<> Present(const Payload& payload) override;
    void InitializeVisualisation(const std::shared_ptr<const SurveyRewardModel>& reward);
    [[nodiscard]] Platform::Async::Task<> ClaimReward(std::shared_ptr<const SurveyRewardModel> reward);
    [[nodiscard]] Platform::Async::Task<> VisualizeRewardClaiming(
        std::shared_ptr<const SurveyRewardModel> reward);

    // The popup on the main scene's "Popups": "Background", "Panel" with "Title", "Text" and
    // "RewardContainer" ("GemIcon", "RewardAmount"), then "ClaimRewardButton" and "CloseButton".
    static SurveyRewardPopupPresenter& Build(Platform::Engine::Transform& popups);

protected:
    void Awake() override;

private:
    [[nodiscard]] Platform::Async::Task<> EndPresentation();

    Platform::Engine::RuntimeOnly<Platform::Engine::ObjectRef<Quillmoor::UI::SimplePopupAnimator>>
        simplePopupAnimator_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<Quillmoor::UI::ResourceHeaderPresenter>>
        resourceHeaderPresenter_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<SurveyController>> surveyController_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<VisualEffects::IEffectSpawner>> effectSpawner_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey::UI
