/*
 * Joins two roles in one object: the rest of the game sees a way to open the settings screen, and
 * the screen sees the callbacks for its buttons and switches. The container supplies the services
 * through the constructor, and ShowSettingsPopup passes the screen a handle that leads back to
 * this object. The services are kept for the controller's whole life, and the only state of its
 * own that changes is the flag for a running social-network link.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Settings/ISettingsController.h"
#include "Quillmoor/Settings/UI/SettingsUIHandle.h"

namespace Platform::Di {
// Forward declarations are enough for the services, which this header holds only through
// shared_ptr; the source file includes the full types for its calls. CancellationToken is held by
// value and so needs its header.
class SignalBus;
}
namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::AccountManagement {
class IAccountManagementController;
}
namespace Tarnwick::Quillmoor::Audio {
class IAudioController;
}
namespace Tarnwick::Quillmoor::BuildPipeline::Runtime {
class BuildInfoProvider;
}
namespace Tarnwick::Quillmoor::ContentDelivery {
class IContentDeliveryController;
}
namespace Tarnwick::Quillmoor::Facebook {
class IFacebookController;
}
namespace Tarnwick::Quillmoor::Haptics {
class IHapticsController;
}
namespace Tarnwick::Quillmoor::Helpshift {
class IHelpshiftController;
}
namespace Tarnwick::Quillmoor::Localization {
class ILocalizationController;
}
namespace Tarnwick::Quillmoor::OnlinePlay {
class IConfigurationController;
class IOnlinePlayController;
}  // namespace Tarnwick::Quillmoor::OnlinePlay

namespace Tarnwick::Quillmoor::Settings {

// Opens the settings screen with the values of the moment and carries out what the player changes there:
// each switch takes effect and is stored at once. At most one social-network link or unlink runs at a time.
class SettingsController final : public ISettingsController,
                                 public UI::SettingsUIHandle::ICallbacks,
                                 public std::enable_shared_from_this<SettingsController> {
public:
    using Inject =
        Platform::Di::Inject<Tarnwick::UI::IUIRootController, BuildPipeline::Runtime::BuildInfoProvider,
                             Localization::ILocalizationController, Facebook::IFacebookController,
                             OnlinePlay::IOnlinePlayController, ContentDelivery::IContentDeliveryController,
                             Platform::Async::CancellationToken, Platform::Di::SignalBus,
                             Haptics::IHapticsController, Helpshift::IHelpshiftController,
                             Audio::IAudioController, AccountManagement::IAccountManagementController,
                             OnlinePlay::IConfigurationController>;
    using Interfaces = Platform::Di::Interfaces<ISettingsController>;

    // Preference keys: 1 when the player turned the sound off.
    static constexpr const char* SFXMutedKey = "sfx_muted";
    // Holds the music choice alone, whatever its text suggests; effects have their own key above.
    // Renaming either key would make choices already stored unreadable, and the switch would show
    // on again.
    static constexpr const char* MusicMutedKey = "soundmute";

    // The parameters follow the same order as the types listed in Inject, so a new service has to
    // be added at the same position in both.
    SettingsController(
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
        std::shared_ptr<OnlinePlay::IConfigurationController> configurationController);

    // Makes a fresh handle on each call, so a reopened screen starts from the current values.
    void ShowSettingsPopup() override;
    // The handle ShowSettingsPopup shows the screen with.
    [[nodiscard]] std::shared_ptr<UI::SettingsUIHandle> CreateHandle();

    void OnLanguageButton() override;
    void OnSupportButton() override;
    void OnPrivacyButton(const std::string& privacyUrl) override;
    void OnToSButton(const std::string& tosUrl) override;
    void OnDataButton() override;
    // The result is the login state after the attempt, so the caller should set its switch from it
    // and not from value. Cancelling through ct ends in an exception instead of a result.
    [[nodiscard]] Platform::Async::Task<bool> OnFacebookToggle(
        bool value, Platform::Async::CancellationToken ct) override;
    // True means audible, the opposite of what is stored under the key.
    void OnSFXToggle(bool value) override;
    // Turning the music on may also start it, when none is playing.
    void OnMusicToggle(bool value) override;
    // Turning haptics on also plays a light impact, so the player feels the change; turning them
    // off plays nothing.
    void OnHapticsToggle(bool value) override;

    // True from just before the login or logout starts until it has finished, failed or been
    // cancelled.
    [[nodiscard]] bool IsFacebookLinkingInProcess() const { return isFacebookLinkingInProcess_; }

private:
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
    // Used only to fill the handle, as are the content delivery and configuration controllers
    // below.
    std::shared_ptr<BuildPipeline::Runtime::BuildInfoProvider> buildInfoProvider_;
    std::shared_ptr<Localization::ILocalizationController> localizationController_;
    std::shared_ptr<Facebook::IFacebookController> facebookController_;
    std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController_;
    std::shared_ptr<ContentDelivery::IContentDeliveryController> contentDeliveryController_;
    // Governs the settings screen and the data menu; linking uses the token passed with its own
    // call.
    Platform::Async::CancellationToken cancellationToken_;
    // Used only to request the background music.
    std::shared_ptr<Platform::Di::SignalBus> signalBus_;
    std::shared_ptr<Haptics::IHapticsController> hapticsController_;
    std::shared_ptr<Helpshift::IHelpshiftController> helpshiftController_;
    std::shared_ptr<Audio::IAudioController> audioController_;
    std::shared_ptr<AccountManagement::IAccountManagementController> accountManagementController_;
    std::shared_ptr<OnlinePlay::IConfigurationController> configurationController_;
    // Belongs to the instance, so the limit of one link at a time holds only while the screens
    // share one controller.
    bool isFacebookLinkingInProcess_ = false;
};

}  // namespace Tarnwick::Quillmoor::Settings
