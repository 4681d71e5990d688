#pragma once

namespace Tarnwick::Quillmoor::Analytics::AppsFlyer {

// The game's own in-app event names at the attribution service, beside its standard ones.
struct AppsFlyerCustomEventNames {
    static constexpr const char* DAILY_TASK_COMPLETED = "daily_task_completed";
};

}  // namespace Tarnwick::Quillmoor::Analytics::AppsFlyer
