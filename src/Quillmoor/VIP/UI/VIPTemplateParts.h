#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/Engine/Vector2.h"

namespace Platform::Engine {
class Transform;
}
namespace Platform::Localization {
class LocalizationParamsManager;
}
namespace Platform::Ui {
class Image;
class RectTransform;
}  // namespace Platform::Ui
namespace Tarnwick::Time::UI {
class LocalizedDeadlinePresenter;
}

namespace Tarnwick::Quillmoor::VIP {

// Pieces the VIP screens and views share on the 1080 x 1920 design.
class VIPTemplateParts {
public:
    VIPTemplateParts() = delete;

    static constexpr float PerkTextSize = 46;

    // The pass's crown.
    static Platform::Ui::Image& Crown(Platform::Engine::Transform& parent, Platform::Engine::Vector2 size,
                                      Platform::Engine::Vector2 position);
    // A line with a picture and a text of `term` whose "NUMBER" the screen fills in.
    static Platform::Localization::LocalizationParamsManager& PerkLine(Platform::Ui::RectTransform& panel,
                                                                       const std::string& name,
                                                                       const char* sprite,
                                                                       std::string_view term,
                                                                       const std::string& fallback, float y);
    // Puts `value` as the "NUMBER" of a perk line, as invariant text.
    static void SetNumber(Platform::Localization::LocalizationParamsManager* params, int64_t value);
    // A worded countdown on the game's clock ("Popups/VIP/Timer/Days" and its siblings).
    static Time::UI::LocalizedDeadlinePresenter& Countdown(Platform::Engine::Transform& parent,
                                                           const std::string& name, float fontSize,
                                                           Platform::Engine::Vector2 size,
                                                           Platform::Engine::Vector2 position);
};

}  // namespace Tarnwick::Quillmoor::VIP
