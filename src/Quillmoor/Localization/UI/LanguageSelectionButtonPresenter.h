#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Core/Event.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"

namespace Platform::Engine {
class GameObject;
}

namespace Platform::Ui {
class Button;
class Image;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::UI {
class SpriteCatalog;
}

namespace Tarnwick::Quillmoor::Localization {

// One language on the choice screen: its name, its flag when the template shows flags, and a checkmark
// while it is the marked one. A tap raises Selected with its code, only while the script is enabled.
class LanguageSelectionButtonPresenter final : public Platform::Engine::Component {
public:
    LanguageSelectionButtonPresenter() = default;
    LanguageSelectionButtonPresenter(const LanguageSelectionButtonPresenter&) = default;

    // Template settings.
    std::shared_ptr<UI::SpriteCatalog> LanguageIconCatalog;
    Platform::Engine::ObjectRef<Platform::Ui::Image> LanguageIcon;
    Platform::Engine::ObjectRef<Platform::Ui::Text> LanguageName;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> Checkmark;
    bool ShouldDisplayIcon = true;

    void Initialize(std::string languageCode, std::string_view displayName, bool isSelected);
    void SetSelected(bool isSelected);
    [[nodiscard]] const std::string& GetLanguageCode() const { return languageCode_; }
    [[nodiscard]] Platform::Event<std::string>& Selected() { return *selected_; }
    // The button on this object; null before it wakes.
    [[nodiscard]] Platform::Ui::Button* GetButton() const { return button_.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    std::string languageCode_;
    Platform::Engine::ObjectRef<Platform::Ui::Button> button_;
    Platform::Engine::RuntimeOnly<Platform::Event<std::string>> selected_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> clickSubscription_;
};

}  // namespace Tarnwick::Quillmoor::Localization
