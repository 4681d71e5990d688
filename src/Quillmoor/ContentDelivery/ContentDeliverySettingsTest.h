#pragma once

#include "Platform/Ui/Color.h"

namespace Tarnwick::Quillmoor::ContentDelivery {

// A content asset that proves delivery works: the settings screen tints its version text with it.
struct ContentDeliverySettingsTest {
    static constexpr const char* kAddress = "Assets/ContentDelivery/ContentDeliverySettingsTest.asset";

    Platform::Ui::Color VersionNumberColorOverride = Platform::Ui::Color::White();
};

}  // namespace Tarnwick::Quillmoor::ContentDelivery
