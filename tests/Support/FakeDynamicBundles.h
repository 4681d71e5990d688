/*
 * Serves bundle data straight from two public containers that the test fills. `offers` answers
 * lookups by id and `active` answers the list of running bundles; the two are independent, so
 * adding an offer does not make it active. Nothing in the class raises the three events, so a test
 * that needs one invokes it through its accessor.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Quillmoor/DynamicBundles/DynamicBundleDataConfig.h"
#include "Quillmoor/DynamicBundles/IDynamicBundleController.h"

namespace Tarnwick::Quillmoor::Testing {

// Dynamic bundle offers by id, as the test sets them; purchases buy nothing.
class FakeDynamicBundles final : public DynamicBundles::IDynamicBundleController {
public:
    using Rewards = PlayerResources::Rewards::PlayerRewardDefinition::Rewards;

    // A definition holding only its contents.
    [[nodiscard]] static DynamicBundles::DynamicBundleDataConfig Offer(Rewards resources, int32_t coins,
                                                                       int32_t gems) {
        // Fields other than these three keep the defaults of the config type.
        DynamicBundles::DynamicBundleDataConfig offer;
        offer.Resources = std::move(resources);
        offer.Coins = coins;
        offer.Gems = gems;
        return offer;
    }

    std::map<std::string, DynamicBundles::DynamicBundleDataConfig> offers;
    std::vector<std::shared_ptr<const DynamicBundles::IDynamicBundle>> active;

    [[nodiscard]] StartedEvent& BundleStarted() override { return started_; }
    [[nodiscard]] ExpiredEvent& BundleExpired() override { return expired_; }
    [[nodiscard]] BoughtEvent& BundleBought() override { return bought_; }
    void Initialize() override {}
    [[nodiscard]] Platform::Async::Task<DynamicBundles::DynamicBundlePurchaseResult> Buy(
        std::shared_ptr<const DynamicBundles::IDynamicBundle> /*bundle*/,
        Platform::Async::CancellationToken /*ct*/) override {
        // The task is already finished and carries a default-constructed result. The bundle stays
        // in `active` and BundleBought is not raised.
        return Platform::Async::Task<DynamicBundles::DynamicBundlePurchaseResult>::FromResult({});
    }
    [[nodiscard]] std::vector<std::shared_ptr<const DynamicBundles::IDynamicBundle>> GetActiveBundles()
        override {
        // Returned by value, so a caller can loop over its list while the test changes `active`.
        return active;
    }
    [[nodiscard]] Tarnwick::Common::Option<DynamicBundles::DynamicBundleDataConfig> GetBundleConfig(
        std::string_view id) const override {
        // The map compares std::string keys only, so the view has to be turned into a string for
        // the lookup.
        const auto found = offers.find(std::string(id));
        // An unknown id gives an empty option, not an error, so a test can cover a missing config
        // by leaving the id out of `offers`.
        return found == offers.end()
                   ? Tarnwick::Common::Option<DynamicBundles::DynamicBundleDataConfig>()
                   : Tarnwick::Common::Option<DynamicBundles::DynamicBundleDataConfig>(found->second);
    }
    // Stays false whatever `active` holds, and MarkBundlesAsSeen has no effect on it.
    [[nodiscard]] bool HasUnseenBundles() override { return false; }
    void MarkBundlesAsSeen() override {}

private:
    StartedEvent started_;
    ExpiredEvent expired_;
    BoughtEvent bought_;
};

}  // namespace Tarnwick::Quillmoor::Testing
