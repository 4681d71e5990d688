/*
 * Builds the badge's object tree as a template and, in a live badge, hands the deadline to the
 * countdown and the button's taps to a stream. Setup supplies the clock and UpdateBadge the
 * deadline. Setup, UpdateBadge and OnClick all try to connect the button, so whichever runs first
 * with a button present does it. Observers subscribe to the badge's own subject, not to the
 * button.
 */
#include "Quillmoor/Bundle/UI/BundleBadgePresenter.h"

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
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/Time/UI/DigitalLocalizedTimeSpanFormatter.h"
#include "Quillmoor/Time/UI/LocalizedDeadlinePresenter.h"
#include "Quillmoor/UI/Badges/ITimedBadge.h"

namespace Tarnwick::Quillmoor::Bundle::UI {

namespace {

using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;

constexpr float Side = 140;

void BuildBadge(Platform::Engine::GameObject& root) {
    auto& rect = root.AddComponent<Platform::Ui::RectTransform>();
    rect.SetSizeDelta(Vector2(Side, Side));
    auto& presenter = root.AddComponent<BundleBadgePresenter>();
    auto& face = UiFactory::CreateImage(rect, "Button", Vector2(Side, Side), Color(0.99F, 0.93F, 0.95F, 1),
                                        Platform::Ui::Sprite::Create("UI/Builtin/Rounded"));
    face.GetRectTransform()->Stretch();
    auto& button = face.GetGameObject().AddComponent<Platform::Ui::Button>();
    auto& icon = UiFactory::CreateImage(*face.GetRectTransform(), "Icon", Vector2(92, 92), Color::White(),
                                        Platform::Ui::Sprite::Create("Icons/Gift"));
    icon.SetPreserveAspect(true);
    // The icon and the timer text take no raycasts, so a tap over them reaches the face beneath,
    // which carries the button.
    icon.SetRaycastTarget(false);
    // Measured from the centre, the 92 high icon spans -30 to 62 and the 34 high timer at -50
    // spans -67 to -33, so the two do not overlap and both stay inside the square's 70 either way.
    icon.GetRectTransform()->SetAnchoredPosition(Vector2(0, 16));

    auto& timerText = UiFactory::CreateLabel(*face.GetRectTransform(), "Timer", 26, Vector2(Side, 34),
                                             Vector2(0, -50), Color(0.36F, 0.12F, 0.22F, 1));
    timerText.SetRaycastTarget(false);
    auto& params =
        timerText.GetGameObject().AddComponent<Platform::Localization::LocalizationParamsManager>();
    auto formatter = std::make_shared<Time::UI::DigitalLocalizedTimeSpanFormatter>();
    formatter->LocalizeTerm = "Bundle/Badge/Timer";
    // The term is read back from the formatter, so the label and the formatter start from the same
    // one.
    auto& term = Platform::Localization::Localize::AttachTo(timerText, formatter->LocalizeTerm);
    auto& countdown = timerText.GetGameObject().AddComponent<Time::UI::LocalizedDeadlinePresenter>();
    countdown.TimePresentationBehaviour = formatter;
    countdown.TimeRemainingText = &term;
    countdown.LocalizationParamsManager = &params;

    presenter.Button = &button;
    presenter.DeadlinePresenter = &countdown;
}

}  // namespace

void BundleBadgePresenter::RegisterTemplate() {
    using Platform::Engine::Resources;
    const std::string path(TemplatePath);
    // Makes a repeated call harmless: the path is registered once.
    if (!Resources::HasTemplate(path)) {
        Resources::RegisterTemplate(path, &BuildBadge);
    }
}

void BundleBadgePresenter::Setup(std::shared_ptr<Time::ITimeController> timeController) {
    // A badge without a countdown skips this and can still be tapped.
    if (auto* countdown = DeadlinePresenter.Get()) {
        countdown->Init(std::move(timeController));
    }
    ListenToButton();
}

void BundleBadgePresenter::ListenToButton() {
    // An active subscription is kept, because a second one would report each tap twice. Without a
    // button nothing is connected, and the next call tries again.
    if (buttonClick_->IsActive() || Button.Get() == nullptr) {
        return;
    }
    *buttonClick_ = Button->OnClick().Subscribe([this] { clicks_->OnNext(Platform::Reactive::Unit{}); });
}

void BundleBadgePresenter::UpdateBadge(const Quillmoor::UI::Badges::ITimedBadge& badge) {
    ListenToButton();
    if (auto* countdown = DeadlinePresenter.Get()) {
        countdown->SetDeadline(badge.Expiration());
    }
}

Platform::Reactive::Observable<Platform::Reactive::Unit> BundleBadgePresenter::OnClick() {
    // The caller gets the subject's stream even when no button is set yet; taps flow once a later
    // call connects one.
    ListenToButton();
    return clicks_->AsObservable();
}

void BundleBadgePresenter::OnDestroy() {
    // The click handler holds a plain pointer to this badge, so the subscription must end with it.
    buttonClick_->Dispose();
}

}  // namespace Tarnwick::Quillmoor::Bundle::UI
