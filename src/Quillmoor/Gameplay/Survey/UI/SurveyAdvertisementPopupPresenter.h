#pragma once

#include <memory>

#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/UI/Core/PresentableBase.h"

namespace Platform::Engine {
class Transform;
}
namespace Tarnwick::Quillmoor::UI {
class SimplePopupAnimator;
}

namespace Tarnwick::Quillmoor::Gameplay::Survey {
class SurveyController;
}

namespace Tarnwick::Quillmoor::Gameplay::Survey::UI {

struct SurveyAdvertisementPopupPayload {};

// "SurveyAdvertisementPopup": invites the player to the survey. Its take-survey button starts it; that,
// the close button and a background tap close the popup. Shown without the survey installed, it says so
// in a warning and only closes.
class SurveyAdvertisementPopupPresenter : public PresentableBase<SurveyAdvertisementPopupPayload> {
public:
    using Payload = SurveyAdvertisementPopupPayload;
    static constexpr const char* PopupName = "SurveyAdvertisementPopup";
    static constexpr const char* TitleTerm = "Survey/Advertisement/Title";
    static constexpr const char* TextTerm = "Survey/Advertisement/Text";
    static constexpr const char* TakeSurveyTerm = "Survey/Advertisement/TakeSurvey";
    static constexpr const char* NotInstalledMessage = "Survey is not installed.";
    static constexpr double AnimationSeconds = 0.25;

    Platform::Engine::ObjectRef<Platform::Engine::GameObject> Background;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> TakeSurveyButton;

    SurveyAdvertisementPopupPresenter() = default;
    SurveyAdvertisementPopupPresenter(const SurveyAdvertisementPopupPresenter&) = default;
    SurveyAdvertisementPopupPresenter& operator=(const SurveyAdvertisementPopupPresenter&) = delete;

    // Null when the survey is not installed.
    void Setup(std::shared_ptr<SurveyController> surveyController);
    void InjectDependencies(Platform::Di::Container& container) override;

    using PresentableBase::Present;
    [[nodiscard]] Platform::Async::Task<> Present(const Payload& payload) override;
    void StartSurvey();

    // The popup on the main scene's "Popups": "Background", "Panel" with "Title", "Text" and "Icon",
    // then "TakeSurveyButton" and "CloseButton".
    static SurveyAdvertisementPopupPresenter& Build(Platform::Engine::Transform& popups);

protected:
    void Awake() override;

private:
    [[nodiscard]] Platform::Async::Task<> EndPresentation();

    Platform::Engine::RuntimeOnly<Platform::Engine::ObjectRef<Quillmoor::UI::SimplePopupAnimator>>
        simplePopupAnimator_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<SurveyController>> surveyController_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey::UI
