/*
 * Names the unlocking of shipments as an achievement for analytics: AchievementId() answers with
 * one fixed string, so an instance holds no state.
 */
#pragma once

#include "Quillmoor/Gameplay/Tasks/IShipmentsUnlockedAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class ShipmentsUnlockedAnalyticsEvent final : public IShipmentsUnlockedAnalyticsEvent {
public:
    static constexpr const char* Achievement = "Shipments";

    [[nodiscard]] const char* AchievementId() const override { return Achievement; }
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
