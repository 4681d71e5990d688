/*
 * Runs the haptics library for the game: Initialize starts it, restores the player's switch and
 * forwards focus changes, and the remaining calls mostly pass straight through. The library holds
 * the live switch and the preferences its saved copy; SetIsHapticsEnabled writes both.
 */
#include "Quillmoor/Haptics/HapticsController.h"

#include <stdexcept>
#include <utility>

#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Services/Haptics/IHapticsLibrary.h"
#include "Quillmoor/Haptics/HapticTypeExtensions.h"
#include "Quillmoor/PlayerLoop/IFocusChangedEngineEventMediator.h"

namespace Tarnwick::Quillmoor::Haptics {

using Platform::Services::Haptics::HapticPreset;

HapticsController::HapticsController(
    std::shared_ptr<Platform::Services::Haptics::IHapticsLibrary> library,
    std::shared_ptr<PlayerLoop::IFocusChangedEngineEventMediator> focusChangedMediator)
    : library_(std::move(library)), focusChangedMediator_(std::move(focusChangedMediator)) {
    if (!library_ || !focusChangedMediator_) {
        throw std::invalid_argument("HapticsController needs the haptics library and the focus events");
    }
}

HapticsController::~HapticsController() {
    focusHandler_.Dispose();
}

void HapticsController::Initialize() {
    library_->Initialize();
    const int stored =
        Platform::Engine::PlayerPrefs::GetInt(HAPTICS_ENABLED_PREFS_KEY, HAPTICS_ON_BY_DEFAULT ? 1 : 0);
    // Only a stored 1 means on. With nothing stored the default gives 0, so haptics start off, and
    // the setter writes that 0 back to the preferences.
    SetIsHapticsEnabled(stored == 1);
    library_->SetFallbackPreset(HapticPreset::MediumImpact);
    // Captures the library and not this, so the handler keeps the library alive and never reaches
    // into the controller.
    focusHandler_ = focusChangedMediator_->OnFocusChanged().Subscribe(
        [library = library_](bool hasFocus) { library->OnApplicationFocus(hasFocus); });
}

void HapticsController::Dispose() {
    Stop();
    focusHandler_.Dispose();
}

bool HapticsController::IsHapticsSupported() const {
    return library_->IsVersionSupported();
}

bool HapticsController::IsHapticsEnabled() const {
    return library_->HapticsEnabled();
}

void HapticsController::SetIsHapticsEnabled(bool enabled) {
    library_->SetHapticsEnabled(enabled);
    // Saved at once, so the choice does not depend on a later save.
    Platform::Engine::PlayerPrefs::SetInt(HAPTICS_ENABLED_PREFS_KEY, enabled ? 1 : 0);
    Platform::Engine::PlayerPrefs::Save();
}

void HapticsController::Stop() {
    library_->Stop();
}

void HapticsController::Play(HapticType hapticType) {
    library_->PlayPreset(HapticTypeExtensions::ToPresetType(hapticType));
}

}  // namespace Tarnwick::Quillmoor::Haptics
