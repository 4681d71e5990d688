/*
 * Holds the badge settings of one bundle as plain fields that the JSON contract points to, and
 * shows them to readers through the interface.
 */
#pragma once

#include <optional>
#include <string>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Bundle/IBundleBadgeConfig.h"

namespace Tarnwick::Quillmoor::Bundle {

// "Badge" of a "BundleData" row: {"PrefabName", "IsTimerEnabled", "IsSticky"}.
class BundleBadgeConfig final : public IBundleBadgeConfig {
public:
    // Without a name BundleController::ShowBadge makes no badge.
    std::optional<std::string> prefabName;
    bool isTimerEnabled = false;
    bool isSticky = false;

    [[nodiscard]] Tarnwick::Common::Option<std::string> TemplateName() const override;
    // When this is false, BundleController shows no badge at all.
    [[nodiscard]] bool IsEnabled() const override { return isTimerEnabled; }
    [[nodiscard]] bool IsSticky() const override { return isSticky; }

    static const Platform::Json::ClassContract<BundleBadgeConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Bundle
