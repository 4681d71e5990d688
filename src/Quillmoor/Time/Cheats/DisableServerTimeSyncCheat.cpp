/*
 * Stores the switch as an integer in the player preferences, where a missing key reads as off and
 * any value above zero as on.
 */
#include "Quillmoor/Time/Cheats/DisableServerTimeSyncCheat.h"

#include "Platform/Engine/PlayerPrefs.h"

namespace Tarnwick::Time {

namespace {

constexpr const char* ServerTimeSyncDisabledKey = "Cheat_ServerTimeSyncDisabled";

}  // namespace

bool DisableServerTimeSyncCheat::State() const {
    return Platform::Engine::PlayerPrefs::GetInt(ServerTimeSyncDisabledKey, 0) > 0;
}

void DisableServerTimeSyncCheat::SetState(bool state) {
    Platform::Engine::PlayerPrefs::SetInt(ServerTimeSyncDisabledKey, state ? 1 : 0);
}

}  // namespace Tarnwick::Time
