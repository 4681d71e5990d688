#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/ContentDelivery/IAssetHandle.h"
#include "Quillmoor/Settings/UI/ContentDeliverySettingsTest.h"
#include "Quillmoor/Settings/UI/SettingsUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class Button;
class InputField;
class Text;
}  // namespace Platform::Ui
namespace Platform::Localization {
class Localize;
}
namespace Tarnwick::Quillmoor::UI {
class SliderToggle;
}

namespace Tarnwick::Quillmoor::Settings::UI {

// The settings screen: the social-network, sound-effect, music and haptics switches, the language,
// support, privacy, terms and data buttons, the player id (a tap copies it) and the version lines. Each
// switch is handed to the callbacks at once; the social-network switch then shows the state its link
// ends in. Close, the background and back end it.
class SettingsUIRoot final : public ::Tarnwick::UI::UIRootBase<SettingsUIHandle> {
public:
    static constexpr std::string_view TypeName = "SettingsUIRoot";

    SettingsUIRoot() = default;
    SettingsUIRoot(const SettingsUIRoot&) = default;

    // "UIRoots/SettingsUIRoot.prefab".
    static void RegisterTemplate();

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> LanguageButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> SupportButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> PrivacyButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> ToSButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> DataMenuButton;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> HapticsSettingsContainer;
    Platform::Engine::ObjectRef<Tarnwick::Quillmoor::UI::SliderToggle> FacebookToggle;
    Platform::Engine::ObjectRef<Tarnwick::Quillmoor::UI::SliderToggle> SFXToggle;
    Platform::Engine::ObjectRef<Tarnwick::Quillmoor::UI::SliderToggle> MusicToggle;
    Platform::Engine::ObjectRef<Tarnwick::Quillmoor::UI::SliderToggle> HapticsToggle;
    Platform::Engine::ObjectRef<Platform::Ui::Text> FacebookNotConnectedLabel;
    Platform::Engine::ObjectRef<Platform::Ui::Text> FacebookConnectedLabel;
    // Localised, with "VERSION_NUMBER", "BUILD_NUMBER" and "BUILD_TYPE".
    Platform::Engine::ObjectRef<Platform::Localization::Localize> VersionText;
    Platform::Engine::ObjectRef<Platform::Ui::Text> VersionRevisionText;
    Platform::Engine::ObjectRef<Platform::Ui::InputField> PlayerIdText;
    std::string PrivacyUrl;
    std::string TOSUrl;

    // Ends when the version lines are filled in (or could not be).
    [[nodiscard]] const Platform::Async::Task<>& VersionLines() const { return *versionLines_; }

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    // Back is the close button.
    void HandleAndroidBackButtonPressed() override;
    void OnDestroy() override;

private:
    using TestAssetHandle = std::shared_ptr<ContentDelivery::IAssetHandle<ContentDeliverySettingsTest>>;

    [[nodiscard]] Platform::Async::Task<> SetVersionText(Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> OnFacebookToggleChanged(bool value,
                                                                  Platform::Async::CancellationToken ct);
    void ShowFacebookState(bool connected);
    void ReleaseTestAsset();

    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> subscriptions_;
    Platform::Engine::RuntimeOnly<Platform::Async::Task<>> versionLines_;
    Platform::Engine::RuntimeOnly<Tarnwick::Common::Option<TestAssetHandle>> testAsset_;
};

}  // namespace Tarnwick::Quillmoor::Settings::UI
