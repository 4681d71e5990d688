/*
 * Builds the settings screen's starting values and carries out the changes made on it.
 * CreateHandle gathers the current state from the preferences and the services and puts this
 * controller in the handle as the receiver of the screen's callbacks. The sound and music switches
 * then change the audio and write a preference that the next CreateHandle reads back, while the
 * haptics and social-network states are asked of their own controllers each time. The buttons are
 * passed straight on to the service concerned. Linking is the one callback that runs as a
 * coroutine, guarded by a flag shared between calls.
 */
#include "Quillmoor/Settings/SettingsController.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Quillmoor/AccountManagement/IAccountManagementController.h"
#include "Quillmoor/Audio/IAudioController.h"
#include "Quillmoor/BuildPipeline/BuildInfoProvider.h"
#include "Quillmoor/ContentDelivery/IContentDeliveryController.h"
#include "Quillmoor/Facebook/IFacebookController.h"
#include "Quillmoor/Gameplay/Signals/PlaySoundSignal.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/Helpshift/IHelpshiftController.h"
#include "Quillmoor/Localization/ILocalizationController.h"
#include "Quillmoor/OnlinePlay/Configurations/IConfigurationController.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/Settings/UI/SettingsUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::Settings {

using Platform::Engine::PlayerPrefs;

namespace {

// Stops construction with std::invalid_argument naming the absent service, so the methods below
// can use their members without null checks.
template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> service, const char* name) {
    if (!service) {
        throw std::invalid_argument(std::string("SettingsController needs ") + name);
    }
    return service;
}

// The preference holds the muted state, the inverse of the switch: a switch turned on stores 0,
// one turned off stores 1. CreateHandle undoes this by comparing with 0, so both places must
// change together.
void StoreMuted(const char* key, bool isOn) {
    // Save follows at once, so the choice doesn't wait for a later write of the preferences.
    PlayerPrefs::SetInt(key, isOn ? 0 : 1);
    PlayerPrefs::Save();
}

}  // namespace

// Every service is required, but the cancellation token may be null; a default token then takes
// its place. Members are initialised in the order the header declares them, so with several
// services absent the exception names the first in that order.
SettingsController::SettingsController(
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
    std::shared_ptr<BuildPipeline::Runtime::BuildInfoProvider> buildInfoProvider,
    std::shared_ptr<Localization::ILocalizationController> localizationController,
    std::shared_ptr<Facebook::IFacebookController> facebookController,
    std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController,
    std::shared_ptr<ContentDelivery::IContentDeliveryController> contentDeliveryController,
    std::shared_ptr<Platform::Async::CancellationToken> cancellationToken,
    std::shared_ptr<Platform::Di::SignalBus> signalBus,
    std::shared_ptr<Haptics::IHapticsController> hapticsController,
    std::shared_ptr<Helpshift::IHelpshiftController> helpshiftController,
    std::shared_ptr<Audio::IAudioController> audioController,
    std::shared_ptr<AccountManagement::IAccountManagementController> accountManagementController,
    std::shared_ptr<OnlinePlay::IConfigurationController> configurationController)
    : uiRootController_(Required(std::move(uiRootController), "the screen controller")),
      buildInfoProvider_(Required(std::move(buildInfoProvider), "the build information")),
      localizationController_(Required(std::move(localizationController), "the localisation")),
      facebookController_(Required(std::move(facebookController), "the social network")),
      onlinePlayController_(Required(std::move(onlinePlayController), "the online play")),
      contentDeliveryController_(Required(std::move(contentDeliveryController), "the content delivery")),
      cancellationToken_(cancellationToken ? *cancellationToken : Platform::Async::CancellationToken()),
      signalBus_(Required(std::move(signalBus), "the signal bus")),
      hapticsController_(Required(std::move(hapticsController), "the haptics")),
      helpshiftController_(Required(std::move(helpshiftController), "the support desk")),
      audioController_(Required(std::move(audioController), "the audio")),
      accountManagementController_(Required(std::move(accountManagementController), "the data menu")),
      configurationController_(Required(std::move(configurationController), "the configuration")) {}

// The values are a snapshot: a handle made earlier isn't updated by later toggles, so a new one is
// made for each showing.
std::shared_ptr<UI::SettingsUIHandle> SettingsController::CreateHandle() {
    auto handle = std::make_shared<UI::SettingsUIHandle>();
    handle->IsFacebookConnected = facebookController_->IsLoggedIn();
    // Without a stored preference GetInt gives the default 0, which reads as on; only a stored
    // non-zero value shows the switch off.
    handle->IsSFXOn = PlayerPrefs::GetInt(SFXMutedKey, 0) == 0;
    handle->IsMusicOn = PlayerPrefs::GetInt(MusicMutedKey, 0) == 0;
    handle->IsHapticsSupported = hapticsController_->IsHapticsSupported();
    handle->IsHapticsOn = hapticsController_->IsHapticsEnabled();
    // With no username available the screen gets an empty string as the player id.
    handle->PlayerId = onlinePlayController_->GetPlayerUsername().GetOrElse(std::string());
    // The build information is handed over as a task, so making the handle doesn't wait for it.
    handle->BuildInfoTask = buildInfoProvider_->GetAsync();
    // The controller must already be owned by a shared_ptr here, otherwise shared_from_this throws
    // std::bad_weak_ptr.
    handle->Callbacks = shared_from_this();
    handle->ContentDeliveryController = contentDeliveryController_;
    handle->ConfigurationController = configurationController_;
    return handle;
}

void SettingsController::ShowSettingsPopup() {
    uiRootController_->ShowUI<UI::SettingsUIRoot>(CreateHandle(), cancellationToken_, {}, true);
}

void SettingsController::OnLanguageButton() {
    localizationController_->ShowLanguagePopup(true);
}

void SettingsController::OnSupportButton() {
    helpshiftController_->ShowFAQsUI();
}

void SettingsController::OnPrivacyButton(const std::string& privacyUrl) {
    Platform::Engine::Application::OpenURL(privacyUrl);
}

void SettingsController::OnToSButton(const std::string& tosUrl) {
    Platform::Engine::Application::OpenURL(tosUrl);
}

void SettingsController::OnDataButton() {
    // The menu's task is started without being awaited, so this callback returns while the menu
    // may still be open. It runs under the controller's own token rather than one from the
    // settings screen.
    Platform::Async::Forget(accountManagementController_->ShowDataMenu(cancellationToken_));
}

// Returns the state the switch should show, which is not necessarily the one asked for. If value
// is true and the login fails with an ordinary error, the error is logged and the result is
// whatever IsLoggedIn reports. A call made while another link or unlink is running starts nothing
// and returns the current state.
Platform::Async::Task<bool> SettingsController::OnFacebookToggle(bool value,
                                                                 Platform::Async::CancellationToken ct) {
    // Held by the flow: the screen may outlive the game context's services by a frame.
    const auto self = shared_from_this();
    if (!isFacebookLinkingInProcess_) {
        isFacebookLinkingInProcess_ = true;
        // The exception is kept aside so that the flag is cleared in one place, on success,
        // failure and cancellation alike; a flag left set would make every later toggle do
        // nothing.
        std::exception_ptr failure;
        try {
            const auto link =
                value ? facebookController_->ShowLogInFlow(ct) : facebookController_->LogOut(ct);
            co_await link;
        } catch (...) {
            failure = std::current_exception();
        }
        isFacebookLinkingInProcess_ = false;
        if (failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const Platform::Async::OperationCanceledException&) {
                // Cancellation goes on to the caller instead of being logged, so no state is
                // returned in that case. An exception not derived from std::exception also passes
                // through.
                throw;
            } catch (const std::exception& error) {
                // The switch shows the real state again: the failed link changed nothing.
                Tarnwick::TWDebug::LogError(std::string("Social network link failed: ") + error.what());
            }
        }
    }
    co_return facebookController_->IsLoggedIn();
}

void SettingsController::OnSFXToggle(bool value) {
    audioController_->MuteSFX(!value);
    StoreMuted(SFXMutedKey, value);
}

void SettingsController::OnMusicToggle(bool value) {
    // Unmuting alone gives nothing to hear if no track is playing, so the background music is
    // requested first; music already playing is not requested again.
    if (value && !audioController_->IsBackgroundMusicPlaying()) {
        signalBus_->Fire(
            Gameplay::Signals::PlaySoundSignal(Gameplay::SoundDefinitions::SoundType::BackgroundMusic));
    }
    audioController_->MuteMusic(!value);
    StoreMuted(MusicMutedKey, value);
}

void SettingsController::OnHapticsToggle(bool value) {
    // Enabled before the sample is played, so the impact is asked for under the new setting. No
    // preference is written here; CreateHandle reads the state back from the haptics controller.
    hapticsController_->SetIsHapticsEnabled(value);
    if (value) {
        hapticsController_->Play(Haptics::HapticType::LightImpact);
    }
}

}  // namespace Tarnwick::Quillmoor::Settings
