/*
 * Keeps the player's haptics switch in the engine's preferences, where a missing key reads as off
 * and each change is saved at once.
 */
#include "Quillmoor/Haptics/NoHapticsController.h"

#include "Platform/Engine/PlayerPrefs.h"

namespace Tarnwick::Quillmoor::Haptics {

bool NoHapticsController::IsHapticsEnabled() const {
    return Platform::Engine::PlayerPrefs::GetInt(IsHapticsEnabledKey, 0) == 1;
}

void NoHapticsController::SetIsHapticsEnabled(bool enabled) {
    Platform::Engine::PlayerPrefs::SetInt(IsHapticsEnabledKey, enabled ? 1 : 0);
    Platform::Engine::PlayerPrefs::Save();
}

}  // namespace Tarnwick::Quillmoor::Haptics
