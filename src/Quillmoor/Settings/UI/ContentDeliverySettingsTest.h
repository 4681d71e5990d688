#pragma once

#include <string_view>

#include "Platform/Ui/Color.h"

namespace Tarnwick::Quillmoor::Settings::UI {

// Delivered content that shows on the settings screen whether content delivery reaches this player: the
// revision lines take its colour.
class ContentDeliverySettingsTest {
public:
    static constexpr std::string_view Key = "Assets/ContentDelivery/ContentDeliverySettingsTest.asset";

    Platform::Ui::Color VersionNumberColorOverride = Platform::Ui::Color::White();
};

}  // namespace Tarnwick::Quillmoor::Settings::UI
