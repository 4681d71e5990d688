/*
 * Adds the VIP frame to the entries of the shared sprite picker. Init subscribes to the grid's
 * entry-created event and then lets the base class set itself up; the handler reads the services
 * from the UI handle and sets the frame on the new entry. The state is decided once, when the
 * entry is made.
 */
#include "Quillmoor/PlayerProfile/UI/PlayerProfileAvatarPickerUIRoot.h"

#include "Platform/Core/DateTime.h"
#include "Platform/Engine/GameObject.h"
#include "Quillmoor/PlayerProfile/IPlayerProfileController.h"
#include "Quillmoor/PlayerProfile/IReadOnlyPublicProfile.h"
#include "Quillmoor/PlayerProfile/UI/IPlayerAvatarPresenter.h"
#include "Quillmoor/Time/ITimeProvider.h"
#include "Quillmoor/VIP/IVIPController.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

void PlayerProfileAvatarPickerUIRoot::Init() {
    // First, so the frame is decided for every entry as it is made.
    *instanceCreated_ = Grid().OnEntryCreated().Subscribe(
        [this](const UI::SpriteCatalog::KeyValuePair& pair, Platform::Engine::GameObject& object,
               UI::SpritePickerEntryPresenter& entry) { HandleOnInstanceCreated(pair, object, entry); });
    SpritePickerUIRootBase::Init();
}

// The sprite pair is ignored because the frame depends on the player's own pass and not on the
// avatar the entry shows.
void PlayerProfileAvatarPickerUIRoot::HandleOnInstanceCreated(const UI::SpriteCatalog::KeyValuePair& /*pair*/,
                                                              Platform::Engine::GameObject& entryObject,
                                                              UI::SpritePickerEntryPresenter& /*entry*/) {
    auto* avatar = entryObject.GetComponentInChildren<IPlayerAvatarPresenter>(true);
    // An entry without an avatar view has no frame to set and is left as it is.
    if (avatar == nullptr) {
        return;
    }
    const auto& handle = *UIHandle();
    bool isVIP = false;
    // The null test has to precede the feature calls. If the controller is missing, the feature is
    // off or locked, or there is no profile controller, isVIP stays false.
    if (handle.VIPController && handle.VIPController->IsFeatureEnabled() &&
        handle.VIPController->IsFeatureUnlocked() && handle.PlayerProfileController) {
        const Platform::DateTime now =
            handle.TimeProvider ? handle.TimeProvider->CurrentUtc() : Platform::DateTime::UtcNow();
        // With no current profile the body does not run and isVIP stays false. An expiry equal to
        // now counts as ended, as in PlayerAvatarPresenter.
        for (const auto& profile : handle.PlayerProfileController->GetCurrentPlayerProfile()) {
            isVIP = profile->VIPExpiryTime().Exists(
                [&](const Platform::DateTime& expiry) { return now < expiry; });
        }
    }
    // Called for false as well, so the frame's state does not depend on how the entry template was
    // saved.
    avatar->SetVIPState(isVIP);
}

}  // namespace Tarnwick::Quillmoor::PlayerProfile
