/*
 * Builds the badge's template in code and drives its instances: a countdown to the badge's
 * expiration and a stream of taps. Setup supplies the time provider that UpdateBadge hands to the
 * timer, so it has to come first. UpdateBadge and OnClick both attach the button listener when it
 * is missing, so either may be called before the other. Taps pass through clicks_, which callers
 * can watch before a button is attached.
 */
#include "Quillmoor/Vault/UI/VaultBadgePresenter.h"

#include <string>
#include <utility>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Time/ITimeProvider.h"
#include "Quillmoor/Time/UI/LocalizedDeadlinePresenter.h"
#include "Quillmoor/UI/Badges/ITimedBadge.h"
#include "Quillmoor/Vault/UI/VaultCountdownTemplate.h"

namespace Tarnwick::Quillmoor::Vault {

using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;

void VaultBadgePresenter::RegisterTemplate() {
    // A template already under the key stays, so repeated calls change nothing.
    if (Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        return;
    }
    Platform::Assets::AssetCatalog::RegisterTemplate(
        std::string(TemplateKey), [](Platform::Engine::GameObject& root) {
            auto& rect = root.AddComponent<Platform::Ui::RectTransform>();
            rect.SetSizeDelta(Vector2(140, 140));
            auto& presenter = root.AddComponent<VaultBadgePresenter>();
            auto& face =
                UiFactory::CreateImage(rect, "Button", Vector2(140, 140), Color(0.99F, 0.95F, 0.87F, 1),
                                       Platform::Ui::Sprite::Create("UI/Builtin/Rounded"));
            face.GetRectTransform()->Stretch();
            auto& button = face.GetGameObject().AddComponent<Platform::Ui::Button>();
            auto& icon = UiFactory::CreateImage(*face.GetRectTransform(), "VaultIcon", Vector2(100, 100),
                                                Color::White(), Platform::Ui::Sprite::Create("Icons/Vault"));
            icon.SetPreserveAspect(true);
            // The picture lies over the face, so it lets taps through to the button there.
            icon.SetRaycastTarget(false);
            icon.GetRectTransform()->SetAnchoredPosition(Vector2(0, 12));
            auto& timerText = UiFactory::CreateLabel(*face.GetRectTransform(), "Timer", 24, Vector2(140, 34),
                                                     Vector2(0, -52), Color(0.25F, 0.18F, 0.12F, 1));
            auto& timer = VaultCountdownTemplate::AttachTo(timerText);
            // ListenToButton and UpdateBadge reach the parts through these two references alone
            // and skip their step while one is empty.
            presenter.Button = &button;
            presenter.Timer = &timer;
        });
}

void VaultBadgePresenter::Setup(std::shared_ptr<Time::ITimeProvider> timeProvider) {
    *timeProvider_ = std::move(timeProvider);
}

void VaultBadgePresenter::ListenToButton() {
    // An active subscription is kept, otherwise one tap would be passed on twice after a second
    // call. Without a button nothing is subscribed, and the next call tries again.
    if (buttonClick_->IsActive() || Button.Get() == nullptr) {
        return;
    }
    *buttonClick_ = Button->OnClick().Subscribe([this] { clicks_->OnNext(Platform::Reactive::Unit{}); });
}

void VaultBadgePresenter::UpdateBadge(const UI::Badges::ITimedBadge& badge) {
    ListenToButton();
    if (auto* timer = Timer.Get()) {
        // The provider is handed over before the deadline on each update, so the timer has its
        // clock when the deadline arrives.
        timer->Init(*timeProvider_);
        timer->SetDeadline(badge.Expiration());
    }
}

Platform::Reactive::Observable<Platform::Reactive::Unit> VaultBadgePresenter::OnClick() {
    ListenToButton();
    return clicks_->AsObservable();
}

void VaultBadgePresenter::OnDestroy() {
    // The button's handler holds a bare this, so it must not outlive the component.
    buttonClick_->Dispose();
}

}  // namespace Tarnwick::Quillmoor::Vault
