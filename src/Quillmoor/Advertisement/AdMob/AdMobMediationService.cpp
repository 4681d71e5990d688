/*
 * Logs one line per mediation adapter and remembers a single state.
 */
#include "Quillmoor/Advertisement/AdMob/AdMobMediationService.h"

#include <string>

#include "Platform/Engine/Debug.h"

namespace Tarnwick::Quillmoor::Advertisement {

using Platform::Services::Ads::AdapterState;

void AdMobMediationService::Initialize(
    const Platform::Services::Ads::MobileAds::InitializationStatus& status) {
    for (const auto& [name, state] : status) {
        Platform::Engine::Debug::Log("Adapter: " + name +
                                     (state == AdapterState::NotReady ? " not ready." : " is initialized."));
        // Overwritten on each pass: with one ready adapter followed by one NotReady, NotReady
        // remains. An empty status keeps the earlier value.
        adapterState_ = state;
    }
}

}  // namespace Tarnwick::Quillmoor::Advertisement
