/*
 * Maps a public profile onto an avatar picture and a VIP frame. The frame is worked out at each
 * UpdateAvatarVisuals call from the feature state and the time at that moment, and no timer here
 * checks it again. SetVIPState can also be called directly by a view that decides the frame
 * itself; that state holds until the next update.
 */
#include "Quillmoor/PlayerProfile/UI/PlayerAvatarPresenter.h"

#include <string>
#include <utility>

#include "Platform/Core/DateTime.h"
#include "Platform/Engine/GameObject.h"
#include "Quillmoor/PlayerProfile/IReadOnlyPublicProfile.h"
#include "Quillmoor/Time/ITimeProvider.h"
#include "Quillmoor/UI/Common/SpriteCatalogSpriteSwapper.h"
#include "Quillmoor/VIP/IVIPController.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

void PlayerAvatarPresenter::Inject(std::shared_ptr<VIP::IVIPController> vipController_,
                                   std::shared_ptr<Time::ITimeProvider> timeProvider_) {
    vipController = std::move(vipController_);
    timeProvider = std::move(timeProvider_);
}

void PlayerAvatarPresenter::UpdateAvatarVisuals(const IReadOnlyPublicProfile& profile) {
    if (AvatarSwapper) {
        // The empty key gives the catalogue's fallback.
        AvatarSwapper->SetSprite(profile.AvatarName().GetOrElse(std::string()));
    }
    // Without a VIP controller this is false, so the frame stays hidden whatever the profile says.
    const bool vipFeature = vipController.Exists([](const std::shared_ptr<VIP::IVIPController>& vip) {
        return vip->IsFeatureEnabled() && vip->IsFeatureUnlocked();
    });
    // The injected clock has priority; the system's UTC time stands in when there is none.
    const Platform::DateTime now = timeProvider.Match(
        [](const std::shared_ptr<Time::ITimeProvider>& clock) { return clock->CurrentUtc(); },
        [] { return Platform::DateTime::UtcNow(); });
    // The comparison is strict: a pass whose expiry equals the current time has ended, and a
    // profile without an expiry has no running pass.
    const bool passRunning =
        profile.VIPExpiryTime().Exists([&](const Platform::DateTime& expiry) { return expiry > now; });
    SetVIPState(vipFeature && passRunning);
}

void PlayerAvatarPresenter::SetVIPState(bool isVIP) {
    if (VIPFrame) {
        VIPFrame->SetActive(isVIP);
    }
}

}  // namespace Tarnwick::Quillmoor::PlayerProfile
