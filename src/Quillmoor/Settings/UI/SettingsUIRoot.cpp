/*
 * Fills the settings screen from its handle, passes the player's changes to the callbacks and
 * completes the version lines in the background. Init sets each switch before subscribing to it,
 * then Idle waits for close or the background. The callbacks are held weakly, so a change made
 * after they are gone is dropped. A delivered test asset may recolour the revision lines; it is
 * held until the screen is destroyed or the lines are loaded again.
 */
#include "Quillmoor/Settings/UI/SettingsUIRoot.h"

#include <functional>
#include <stdexcept>
#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Engine/Clipboard.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/ContentDelivery/IContentDeliveryController.h"
#include "Quillmoor/OnlinePlay/Configurations/IConfigurationController.h"
#include "Quillmoor/UI/Common/Layout/SliderToggle.h"
#include "Quillmoor/Utilities/LocalizeExtensions.h"

namespace Tarnwick::Quillmoor::Settings::UI {

using Tarnwick::Quillmoor::UI::SliderToggle;

namespace {

// Locks the callbacks for the length of one call, so they cannot be destroyed in the middle of it.
template <class F>
void Call(const std::weak_ptr<SettingsUIHandle::ICallbacks>& callbacks, F&& call) {
    if (const auto target = callbacks.lock()) {
        call(*target);
    }
}

}  // namespace

void SettingsUIRoot::Init() {
    const std::shared_ptr<SettingsUIHandle>& handle = UIHandle();
    // Each reaction asks for the callbacks anew: the controller may be gone with its game context.
    const std::weak_ptr<SettingsUIHandle::ICallbacks> callbacks = handle->Callbacks;
    // Tied to the screen's destruction and not to Idle's token, so the version lines and a
    // Facebook link can run on until the screen itself goes.
    const Platform::Async::CancellationToken screenToken = GetCancellationTokenOnDestroy();
    *versionLines_ = SetVersionText(screenToken);
    Platform::Async::Forget(*versionLines_);

    auto& subscriptions = *subscriptions_;
    subscriptions.clear();
    if (Platform::Ui::InputField* playerId = PlayerIdText.Get()) {
        playerId->SetTextWithoutNotify(handle->PlayerId);
        // Selecting the field copies the id. The lambda has its own copy, so the clipboard gets
        // the value read at opening, whatever the field holds by then.
        subscriptions.push_back(
            playerId->OnSelectEvent().Subscribe([id = handle->PlayerId](const std::string& /*text*/) {
                Platform::Engine::Clipboard::SetText(id);
            }));
    }
    ShowFacebookState(handle->IsFacebookConnected);
    // Showing the stored state is not a change by the player, so it must not raise the change
    // event.
    const auto setSwitch = [](const Platform::Engine::ObjectRef<SliderToggle>& toggle, bool value) {
        if (toggle) {
            toggle->SetIsOnWithoutNotify(value);
        }
    };
    setSwitch(FacebookToggle, handle->IsFacebookConnected);
    setSwitch(SFXToggle, handle->IsSFXOn);
    setSwitch(MusicToggle, handle->IsMusicOn);
    setSwitch(HapticsToggle, handle->IsHapticsOn);

    const auto wire = [&subscriptions](const Platform::Engine::ObjectRef<Platform::Ui::Button>& button,
                                       std::function<void()> onClick) {
        if (button) {
            subscriptions.push_back(button->OnClick().Subscribe(std::move(onClick)));
        }
    };
    wire(LanguageButton, [callbacks] { Call(callbacks, [](auto& c) { c.OnLanguageButton(); }); });
    wire(SupportButton, [callbacks] { Call(callbacks, [](auto& c) { c.OnSupportButton(); }); });
    // The outer lambda owns a copy of the address; the inner one may refer to it because Call runs
    // it at once.
    wire(PrivacyButton,
         [callbacks, url = PrivacyUrl] { Call(callbacks, [&url](auto& c) { c.OnPrivacyButton(url); }); });
    wire(ToSButton, [callbacks, url = TOSUrl] { Call(callbacks, [&url](auto& c) { c.OnToSButton(url); }); });
    wire(DataMenuButton, [callbacks] { Call(callbacks, [](auto& c) { c.OnDataButton(); }); });

    if (FacebookToggle) {
        // Needs `this`, unlike the other switches, because the outcome is shown on the screen
        // again.
        subscriptions.push_back(FacebookToggle->OnValueChanged().Subscribe([this, screenToken](bool value) {
            Platform::Async::Forget(OnFacebookToggleChanged(value, screenToken));
        }));
    }
    if (SFXToggle) {
        subscriptions.push_back(SFXToggle->OnValueChanged().Subscribe(
            [callbacks](bool value) { Call(callbacks, [value](auto& c) { c.OnSFXToggle(value); }); }));
    }
    if (MusicToggle) {
        subscriptions.push_back(MusicToggle->OnValueChanged().Subscribe(
            [callbacks](bool value) { Call(callbacks, [value](auto& c) { c.OnMusicToggle(value); }); }));
    }
    // Hides the whole haptics row on devices without support; the switch inside is still set and
    // subscribed.
    if (HapticsSettingsContainer) {
        HapticsSettingsContainer->SetActive(handle->IsHapticsSupported);
    }
    if (HapticsToggle) {
        subscriptions.push_back(HapticsToggle->OnValueChanged().Subscribe(
            [callbacks](bool value) { Call(callbacks, [value](auto& c) { c.OnHapticsToggle(value); }); }));
    }
}

// Requests the link or unlink, then shows the state that was reached and not the one asked for. If
// the player turns the switch on and the link comes back false, the switch returns to off.
Platform::Async::Task<> SettingsUIRoot::OnFacebookToggleChanged(bool value,
                                                                Platform::Async::CancellationToken ct) {
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    // A strong pointer for the whole wait, so the callbacks stay alive until the link is over.
    const std::shared_ptr<SettingsUIHandle::ICallbacks> callbacks = UIHandle()->Callbacks.lock();
    if (!callbacks) {
        co_return;
    }
    const auto link = callbacks->OnFacebookToggle(value, ct);
    const bool connected = co_await link;
    ThrowIfDestroyed(self);
    if (FacebookToggle) {
        // With a notification, correcting the switch would run this handler again and start
        // another link or unlink.
        FacebookToggle->SetIsOnWithoutNotify(connected);
    }
    ShowFacebookState(connected);
}

void SettingsUIRoot::ShowFacebookState(bool connected) {
    if (FacebookConnectedLabel) {
        FacebookConnectedLabel->GetGameObject().SetActive(connected);
    }
    if (FacebookNotConnectedLabel) {
        FacebookNotConnectedLabel->GetGameObject().SetActive(!connected);
    }
}

// Works in two stages: build information fills the lines, then a delivered asset colours the
// revision. Without build information it returns before the second stage, so the asset is not
// requested either.
Platform::Async::Task<> SettingsUIRoot::SetVersionText(Platform::Async::CancellationToken ct) {
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    // Held here: the handle goes with the screen.
    const std::shared_ptr<SettingsUIHandle> handle = UIHandle();
    const auto buildInfoTask = handle->BuildInfoTask;
    if (!buildInfoTask.IsValid()) {
        co_return;
    }
    const auto buildInfo = co_await buildInfoTask;
    // The screen may have gone during the wait, so both checks come before its fields are used.
    ct.ThrowIfCancellationRequested();
    ThrowIfDestroyed(self);
    if (buildInfo == nullptr) {
        // No build information: the lines stay as the template has them.
        co_return;
    }
    if (Platform::Localization::Localize* version = VersionText.Get()) {
        // An absent value is written as an empty string, and the text is refreshed after each
        // parameter.
        const auto set = [version](const char* name, const Tarnwick::Common::Option<std::string>& value) {
            Utilities::LocalizeExtensions::SetParameterValue(*version, name, value.GetOrElse(std::string()),
                                                             false);
            version->OnLocalize(true);
        };
        set("VERSION_NUMBER", buildInfo->Version());
        set("BUILD_NUMBER", buildInfo->BuildNumber());
        set("BUILD_TYPE", buildInfo->BuildType());
    }
    if (Platform::Ui::Text* revision = VersionRevisionText.Get()) {
        const std::string hash = handle->ConfigurationController
                                     ? handle->ConfigurationController->ResolvedConfigHash()
                                     : std::string();
        // Each part ends its own line: revision "a1b2" without a configuration controller gives
        // "a1b2", a line break, nothing, and another line break.
        revision->SetText(buildInfo->Revision().GetOrElse(std::string()) + "\n" + hash + "\n");
    }

    // An asset from an earlier run has to be unloaded before testAsset_ is overwritten, or its
    // handle would be lost.
    ReleaseTestAsset();
    if (!handle->ContentDeliveryController) {
        co_return;
    }
    const auto load = handle->ContentDeliveryController->LoadAssetAsync<ContentDeliverySettingsTest>(
        std::string(ContentDeliverySettingsTest::Key), ct);
    const auto loaded = co_await load;
    // Tested by hand because ThrowIfDestroyed would leave before the unload. OnDestroy cannot
    // release this asset, as it was never stored in testAsset_.
    if (!self) {
        // The screen went meanwhile: nobody holds the asset.
        loaded.MatchSome([](const TestAssetHandle& asset) {
            ContentDelivery::IContentDeliveryController::UnloadAsset(asset);
        });
        co_return;
    }
    *testAsset_ = loaded;
    loaded.MatchSome([this](const TestAssetHandle& asset) {
        if (asset && asset->Asset() && VersionRevisionText) {
            VersionRevisionText->SetColor(asset->Asset()->VersionNumberColorOverride);
        }
    });
}

// Emptying the option after the unload means a second call finds nothing, so SetVersionText and
// OnDestroy cannot unload the same asset twice.
void SettingsUIRoot::ReleaseTestAsset() {
    testAsset_->MatchSome([](const TestAssetHandle& asset) {
        ContentDelivery::IContentDeliveryController::UnloadAsset(asset);
    });
    *testAsset_ = Tarnwick::Common::Option<TestAssetHandle>();
}

// Not a coroutine itself, so a missing button throws straight from the call and not when the task
// is awaited.
Platform::Async::Task<> SettingsUIRoot::Idle(Platform::Async::CancellationToken ct) {
    Platform::Ui::Button* close = CloseButton.Get();
    if (close == nullptr) {
        throw std::logic_error("SettingsUIRoot needs its close button");
    }
    return OnCloseOrBackgroundClickAsync(close, std::move(ct));
}

void SettingsUIRoot::HandleAndroidBackButtonPressed() {
    if (Platform::Ui::Button* close = CloseButton.Get()) {
        // Goes through the button, so back ends the wait in Idle the way a tap on close does.
        close->Press();
    }
}

void SettingsUIRoot::OnDestroy() {
    ReleaseTestAsset();
}

}  // namespace Tarnwick::Quillmoor::Settings::UI
