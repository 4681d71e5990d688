/*
 * Stands in for the real bundle offers with fixed answers, so readers can call the interface
 * without testing for a missing object. It holds no state, and the answers agree with each other:
 * nothing is unlocked, active, defined or due.
 */
#pragma once

#include <memory>
#include <string_view>

#include "Quillmoor/Bundle/Data/IShopSaveBundle.h"
#include "Quillmoor/Bundle/IBundleControllerReadOnly.h"

namespace Tarnwick::Quillmoor::Bundle {

// The bundle offers of a context that has none bound: no offer, no definition, nothing due.
class NoBundleOffers final : public IBundleControllerReadOnly {
public:
    [[nodiscard]] bool AreBundlesUnlocked() const override { return false; }
    [[nodiscard]] bool IsModelActive(std::string_view /*id*/) const override { return false; }
    // None is also the interface's answer when no offer was ever bought or shown.
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> GetTimeOfNextBundleAppearing() const override {
        return {};
    }
    // The id is ignored, so every lookup ends in none, as for an unknown id.
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Data::IShopSaveBundle>> GetModel(
        std::string_view /*id*/) const override {
        return {};
    }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const IBundleDataConfig>> GetConfigById(
        std::string_view /*id*/) const override {
        return {};
    }
    // The interface returns a reference, so the empty list has to outlive the call; one static
    // list serves all instances.
    [[nodiscard]] const Definitions& GetAllBundleConfigs() const override {
        static const Definitions none;
        return none;
    }
    // The interface has no none for this value, so zero stands for no cooldown.
    [[nodiscard]] Platform::TimeSpan GetPopupCooldownTime() const override {
        return Platform::TimeSpan::Zero();
    }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Data::IShopSaveBundle>> GetActiveBundle()
        const override {
        return {};
    }
};

}  // namespace Tarnwick::Quillmoor::Bundle
