#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Core/Event.h"
#include "Quillmoor/Bundle/IBundleControllerReadOnly.h"

namespace Tarnwick::Quillmoor::PlayerLevel {
struct PlayerLevelUpSignal;
}

namespace Tarnwick::Quillmoor::Bundle {

// The tiered bundle offers: one runs at a time, chosen by tier, for its live time.
class IBundleController : public IBundleControllerReadOnly {
public:
    using Model = std::shared_ptr<const Data::IShopSaveBundle>;
    using BundleEvent = Platform::Event<Model>;

    // Set once the controller has rebuilt its timers and badge for this game.
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    // Starts the offer now for its live time; with `validate`, only when it may start (else an error).
    virtual bool StartBundle(const IBundleDataConfig& bundleConfig, bool validate) = 0;
    // Records the purchase of the offer (the shop has paid and granted it); none does nothing.
    virtual void Buy(
        const Tarnwick::Common::Option<std::shared_ptr<const Data::IShopSaveBundle>>& bundle) = 0;
    // Starts an offer when bundles are unlocked, none runs and none is on cooldown.
    virtual void HandlePlayerLevelUp(const PlayerLevel::PlayerLevelUpSignal& signal) = 0;
    // Raised with the running offer when the player taps its badge.
    [[nodiscard]] virtual BundleEvent& TriggerConversionPopup() = 0;
};

}  // namespace Tarnwick::Quillmoor::Bundle
