/*
 * Builds the badge's template and runs its presenter: a button face with an icon and a countdown
 * text. The template function creates the objects and stores the button and deadline presenter in
 * the fields that the methods use later. Setup hands the time controller to the countdown, and
 * UpdateBadge gives it the moment to count to. Taps pass from the button through an inner subject
 * to whoever subscribed to OnClick, until OnDestroy cuts the link.
 */
#include "Quillmoor/DynamicBundles/UI/DynamicBundlesBadgePresenter.h"

#include <string>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/DynamicBundles/DynamicBundleBadgeController.h"
#include "Quillmoor/Time/UI/DigitalLocalizedTimeSpanFormatter.h"
#include "Quillmoor/Time/UI/LocalizedDeadlinePresenter.h"
#include "Quillmoor/UI/Badges/ITimedBadge.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

namespace {

using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;

constexpr const char* TimerTerm = "Popups/DynamicBundles/Timer";

void Build(Platform::Engine::GameObject& root) {
    auto& rect = root.AddComponent<Platform::Ui::RectTransform>();
    rect.SetSizeDelta(Vector2(140, 140));
    auto& presenter = root.AddComponent<DynamicBundlesBadgePresenter>();
    auto& face = UiFactory::CreateImage(rect, "Button", Vector2(140, 140), Color(0.99F, 0.95F, 0.87F, 1),
                                        Platform::Ui::Sprite::Create("UI/Builtin/Rounded"));
    // The face fills the root, so the whole 140 x 140 badge can be tapped.
    face.GetRectTransform()->Stretch();
    presenter.Button = &face.GetGameObject().AddComponent<Platform::Ui::Button>();
    auto& icon = UiFactory::CreateImage(*face.GetRectTransform(), "Icon", Vector2(96, 96), Color::White(),
                                        Platform::Ui::Sprite::Create("Icons/Sparkle"));
    icon.SetPreserveAspect(true);
    // The icon lies over the button face and must not catch the taps meant for it.
    icon.SetRaycastTarget(false);
    icon.GetRectTransform()->SetAnchoredPosition(Vector2(0, 14));
    auto& timerText = UiFactory::CreateLabel(*face.GetRectTransform(), "Timer", 26, Vector2(140, 34),
                                             Vector2(0, -52), Color(0.25F, 0.18F, 0.12F, 1));
    auto& params =
        timerText.GetGameObject().AddComponent<Platform::Localization::LocalizationParamsManager>();
    auto& term = Platform::Localization::Localize::AttachTo(timerText, TimerTerm);
    auto& deadline = timerText.GetGameObject().AddComponent<Time::UI::LocalizedDeadlinePresenter>();
    auto formatter = std::make_shared<Time::UI::DigitalLocalizedTimeSpanFormatter>();
    // The formatter and the Localize component share one term, so the text and its time format
    // refer to the same entry; change them together.
    formatter->LocalizeTerm = TimerTerm;
    deadline.TimePresentationBehaviour = formatter;
    deadline.TimeRemainingText = &term;
    deadline.LocalizationParamsManager = &params;
    presenter.DeadlinePresenter = &deadline;
}

}  // namespace

void DynamicBundlesBadgePresenter::RegisterTemplate() {
    const std::string path(DynamicBundleBadgeController::BadgeTemplate);
    // Makes repeated calls harmless: the template is registered only if the path is still free.
    if (!Platform::Engine::Resources::HasTemplate(path)) {
        Platform::Engine::Resources::RegisterTemplate(path, &Build);
    }
}

void DynamicBundlesBadgePresenter::Setup(std::shared_ptr<Tarnwick::Time::ITimeController> timeController) {
    if (auto* deadline = DeadlinePresenter.Get()) {
        deadline->Init(std::move(timeController));
    }
    ListenToButton();
}

// Links the button to the subject at most once. Setup and OnClick both call this, so whichever
// comes first makes the link; without the IsActive check a second link would send two events for
// one tap. With no button yet it does nothing, and a later call can try again.
void DynamicBundlesBadgePresenter::ListenToButton() {
    if (buttonClick_->IsActive() || Button.Get() == nullptr) {
        return;
    }
    *buttonClick_ = Button->OnClick().Subscribe([this] { clicks_->OnNext(Platform::Reactive::Unit{}); });
}

void DynamicBundlesBadgePresenter::UpdateBadge(const UI::Badges::ITimedBadge& badge) {
    if (auto* deadline = DeadlinePresenter.Get()) {
        deadline->SetDeadline(badge.Expiration());
    }
}

Platform::Reactive::Observable<Platform::Reactive::Unit> DynamicBundlesBadgePresenter::OnClick() {
    ListenToButton();
    return clicks_->AsObservable();
}

// The subscription's callback holds a plain this pointer, so it has to be dropped before the
// component is gone.
void DynamicBundlesBadgePresenter::OnDestroy() {
    buttonClick_->Dispose();
}

}  // namespace Tarnwick::Quillmoor::DynamicBundles
