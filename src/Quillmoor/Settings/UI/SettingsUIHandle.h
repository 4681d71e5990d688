#pragma once

#include <memory>
#include <string>

#include "Common/BuildPipeline/IBuildInfo.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::ContentDelivery {
class IContentDeliveryController;
}
namespace Tarnwick::Quillmoor::OnlinePlay {
class IConfigurationController;
}

namespace Tarnwick::Quillmoor::Settings::UI {

// What the settings screen shows, read when it opens, and where the player's changes go.
class SettingsUIHandle final : public ::Tarnwick::UI::UIHandleBase {
public:
    class ICallbacks {
    public:
        virtual ~ICallbacks() = default;
        virtual void OnLanguageButton() = 0;
        virtual void OnSupportButton() = 0;
        virtual void OnPrivacyButton(const std::string& privacyUrl) = 0;
        virtual void OnToSButton(const std::string& tosUrl) = 0;
        virtual void OnDataButton() = 0;
        // The connection state once the link or unlink is over.
        [[nodiscard]] virtual Platform::Async::Task<bool> OnFacebookToggle(
            bool value, Platform::Async::CancellationToken ct) = 0;
        virtual void OnSFXToggle(bool value) = 0;
        virtual void OnMusicToggle(bool value) = 0;
        virtual void OnHapticsToggle(bool value) = 0;

    protected:
        ICallbacks() = default;
        ICallbacks(const ICallbacks&) = default;
        ICallbacks& operator=(const ICallbacks&) = default;
    };

    bool IsFacebookConnected = false;
    bool IsSFXOn = true;
    bool IsMusicOn = true;
    bool IsHapticsSupported = false;
    bool IsHapticsOn = false;
    // The game-server user name; empty without a session.
    std::string PlayerId;
    // Null when the build has no information.
    Platform::Async::Task<std::shared_ptr<const Tarnwick::BuildPipeline::Engine::Runtime::IBuildInfo>>
        BuildInfoTask;
    // The settings controller; not kept alive by the screen.
    std::weak_ptr<ICallbacks> Callbacks;
    std::shared_ptr<ContentDelivery::IContentDeliveryController> ContentDeliveryController;
    std::shared_ptr<OnlinePlay::IConfigurationController> ConfigurationController;
};

}  // namespace Tarnwick::Quillmoor::Settings::UI
