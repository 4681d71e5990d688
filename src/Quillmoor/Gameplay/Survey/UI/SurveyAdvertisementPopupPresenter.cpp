/*
 * Builds the survey advertisement popup and runs one showing of it from opening to closing.
 * Present plays the opening, waits for a button, a background tap or the popup being hidden,
 * starts the survey if that was the choice, and then plays the closing. The popup can vanish
 * during any wait, so a reference to itself is tested before its members are used again. The
 * controller is optional: without one the popup still opens and closes.
 */
#include "Quillmoor/Gameplay/Survey/UI/SurveyAdvertisementPopupPresenter.h"

#include <exception>
#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/PlayableDirector.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TimelineAsset.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Gameplay/Survey/SurveyController.h"
#include "Quillmoor/UI/Core/PopupChoice.h"
#include "Quillmoor/UI/Core/PopupFrame.h"
#include "Quillmoor/UI/Core/SimplePopupAnimator.h"
#include "Quillmoor/UI/Core/TemplateParts.h"

namespace Tarnwick::Quillmoor::Gameplay::Survey::UI {
namespace {

using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;
namespace Parts = Quillmoor::UI::TemplateParts;

const Color Paper(1.0F, 0.98F, 0.94F, 1.0F);
const Color Green(0.36F, 0.7F, 0.38F, 1);

// Makes a label whose text comes from a localization term. Raycasts are off so that the text
// doesn't catch taps.
Platform::Ui::Text& Term(Transform& parent, const std::string& name, const char* term, float fontSize,
                         Vector2 size, Vector2 position) {
    auto& text = Parts::Label(parent, name, fontSize, size, position);
    text.SetRaycastTarget(false);
    Platform::Localization::Localize::AttachTo(text, term);
    return text;
}

}  // namespace

void SurveyAdvertisementPopupPresenter::Awake() {
    *simplePopupAnimator_ = GetComponent<Quillmoor::UI::SimplePopupAnimator>();
}

void SurveyAdvertisementPopupPresenter::Setup(std::shared_ptr<SurveyController> surveyController) {
    *surveyController_ = std::move(surveyController);
}

void SurveyAdvertisementPopupPresenter::InjectDependencies(Platform::Di::Container& container) {
    PresentableBase::InjectDependencies(container);
    // TryResolve is used because the survey may not be bound; a null controller is a valid result
    // here.
    Setup(container.TryResolve<SurveyController>());
}

Platform::Async::Task<> SurveyAdvertisementPopupPresenter::Present(const Payload& /*payload*/) {
    // Tested after each wait below, since the popup may be destroyed while this coroutine is
    // suspended.
    const Platform::Engine::ObjectRef<SurveyAdvertisementPopupPresenter> self(this);
    if (!*surveyController_) {
        TWDebug::LogWarning(NotInstalledMessage);
    }
    std::exception_ptr failure;
    bool closedByBack = false;
    try {
        if (!GetGameObject().ActiveSelf()) {
            GetGameObject().SetActive(true);
        }
        // Covers a showing that begins before Awake has filled the reference. With no animator at
        // all, the popup opens without an animation.
        if (!*simplePopupAnimator_) {
            *simplePopupAnimator_ = GetComponent<Quillmoor::UI::SimplePopupAnimator>();
        }
        if (auto* animator = simplePopupAnimator_->Get()) {
            co_await animator->Animate(true);
        }
        // Hidden already (the back button during the opening): nothing more to wait for.
        if (!self || !GetGameObject().ActiveSelf()) {
            // Leaves without EndPresentation, so no closing animation is played on a hidden or
            // destroyed popup.
            co_return;
        }
        // The back button hides the popup at once; the wait ends with it.
        const auto choice = Quillmoor::UI::AwaitPopupChoice(
            {TakeSurveyButton.Get(), CloseButton.Get(), Background.Get(), &GetGameObject()});
        const Quillmoor::UI::PopupChoice which = co_await choice;
        // Hidden means that the popup is already off the screen, so the closing step below is
        // skipped.
        closedByBack = which == Quillmoor::UI::PopupChoice::Hidden;
        if (which == Quillmoor::UI::PopupChoice::Main && self) {
            // Runs before the closing animation, so the survey link isn't held back by it.
            StartSurvey();
        }
        if (self && !closedByBack) {
            co_await EndPresentation();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The failure is logged and goes no further, so whoever awaits Present sees a normal end.
        TWDebug::LogException(failure, self.Get());
    }
}

void SurveyAdvertisementPopupPresenter::StartSurvey() {
    // The local copy of the pointer keeps the controller alive for the whole call.
    if (const auto controller = *surveyController_) {
        controller->StartSurvey();
    }
}

Platform::Async::Task<> SurveyAdvertisementPopupPresenter::EndPresentation() {
    // This coroutine needs its own reference: the popup may be destroyed during the closing
    // animation, and only a live one may be switched off.
    const Platform::Engine::ObjectRef<SurveyAdvertisementPopupPresenter> self(this);
    if (auto* animator = simplePopupAnimator_->Get()) {
        co_await animator->Animate(false);
    }
    if (self) {
        GetGameObject().SetActive(false);
    }
}

SurveyAdvertisementPopupPresenter& SurveyAdvertisementPopupPresenter::Build(Transform& popups) {
    auto* root = Platform::Engine::GameObject::Create(PopupName, &popups);
    root->AddComponent<Platform::Ui::RectTransform>().Stretch();
    root->AddComponent<Platform::Ui::PlayableDirector>();
    // Added before the presenter, so that the presenter's Awake finds the animator on the same
    // object.
    auto& animator = root->AddComponent<Quillmoor::UI::SimplePopupAnimator>();
    animator.OpenTimeline = Platform::Ui::TimelineAsset::Create("SurveyAdvertisementOpen", AnimationSeconds);
    animator.CloseTimeline =
        Platform::Ui::TimelineAsset::Create("SurveyAdvertisementClose", AnimationSeconds);
    auto& popup = root->AddComponent<SurveyAdvertisementPopupPresenter>();

    // The frame and the corner close button both take this size and follow a change to it. The
    // labels and the icon use fixed positions, which must be adjusted by hand.
    const Vector2 panelSize(900, 980);
    const auto frame = Quillmoor::UI::BuildPopupFrame(root->GetTransform(), panelSize, Paper);
    // Present waits on this object as well as on the buttons, which is how a background tap closes
    // the popup.
    popup.Background = &frame.Background.GetGameObject();
    auto& panel = frame.Panel;
    auto& content = panel.GetTransform();
    Term(content, "Title", TitleTerm, 54, Vector2(620, 150), Vector2(0, 370))
        .SetFontStyle(Platform::Ui::FontStyle::Bold);
    auto& icon = UiFactory::CreateImage(content, "Icon", Vector2(200, 200), Color::White(),
                                        Platform::Ui::Sprite::Create("Icons/Survey"));
    icon.GetRectTransform()->SetAnchoredPosition(Vector2(0, 150));
    // Keeps the sprite's proportions inside the 200 by 200 box instead of stretching it.
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    Term(content, "Text", TextTerm, 42, Vector2(780, 280), Vector2(0, -90));
    // The buttons sit on the popup itself, over the panel, where automation finds them by a short path.
    popup.TakeSurveyButton = &Parts::LabelledButton(root->GetTransform(), "TakeSurveyButton", TakeSurveyTerm,
                                                    Vector2(0, -360), {Vector2(560, 130), Green, 46});
    // Placed on the root like the other button, though its position follows from the panel's size.
    popup.CloseButton = &Parts::CornerCloseButton(root->GetTransform(), panelSize);
    return popup;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey::UI
