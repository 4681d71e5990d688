/*
 * Supplies offers and a scripted controller so that tests can drive dynamic bundle UI without the
 * real controller. MakeOffer builds an active offer, the test puts it into the controller's public
 * list, and GetActiveBundles turns that list into views. Buy answers at once or waits, depending
 * on the public fields, and a successful answer removes the offer from the list.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Quillmoor/DynamicBundles/DynamicBundle.h"
#include "Quillmoor/DynamicBundles/DynamicBundleSave.h"
#include "Quillmoor/DynamicBundles/IDynamicBundleController.h"
#include "Quillmoor/Shop/ShopDataVariables.h"

namespace Tarnwick::Quillmoor::DynamicBundles::Testing {

using Rewards = PlayerResources::Rewards::PlayerRewardDefinition::Rewards;

// An active bundle: its saved entry and its definition, as the test writes them.
struct Offer {
    // Copies of an Offer share this entry, so marking it seen through one copy shows in the
    // others; the settings are copied with each Offer.
    std::shared_ptr<DynamicBundleSave> model;
    DynamicBundleDataConfig settings;

    // Builds a new view on each call, so two views of one offer are equal by identifier and not by
    // address.
    [[nodiscard]] std::shared_ptr<const IDynamicBundle> View() const {
        return std::make_shared<DynamicBundle>(model, settings);
    }
};

// The identifier goes into both the entry and the settings, because Buy matches on the first and
// GetBundleConfig on the second.
inline Offer MakeOffer(const std::string& id, int32_t tier, Tarnwick::Common::Option<Platform::DateTime> end,
                       Rewards resources = {}, int32_t coins = 1000, int32_t gems = 0) {
    Offer offer{std::make_shared<DynamicBundleSave>(id), {}};
    offer.model->SetIsActive(true);
    offer.model->SetEndTime(end);
    offer.settings.Identifier = id;
    offer.settings.Tier = tier;
    offer.settings.Coins = coins;
    offer.settings.Gems = gems;
    offer.settings.Resources = std::move(resources);
    return offer;
}

// The controller as the test scripts it: the offers it lists as active, seen marks, and purchases that
// answer with `bought` (null: nothing bought) or, while `hold` is set, wait for the test.
class ScriptedDynamicBundles final : public IDynamicBundleController {
public:
    // Nothing in this class raises the three events; a test can do so through the returned
    // references.
    [[nodiscard]] StartedEvent& BundleStarted() override { return started_; }
    [[nodiscard]] ExpiredEvent& BundleExpired() override { return expired_; }
    [[nodiscard]] BoughtEvent& BundleBought() override { return bought_; }
    void Initialize() override {}
    [[nodiscard]] Platform::Async::Task<DynamicBundlePurchaseResult> Buy(
        std::shared_ptr<const IDynamicBundle> bundle, Platform::Async::CancellationToken) override {
        // Recorded before the outcome is decided, so held and unsuccessful purchases are listed
        // too. A null bundle is recorded as an empty string.
        purchases.push_back(bundle ? bundle->Identifier() : "");
        // Takes precedence over `bought`. Each held call replaces pending, so the test can answer
        // just the latest one, and the offer stays in the list whatever the answer.
        if (hold) {
            pending = Platform::Async::TaskCompletionSource<DynamicBundlePurchaseResult>();
            return pending.GetTask();
        }
        DynamicBundlePurchaseResult result;
        if (bought) {
            result.BoughtShopDataVariables = bought;
            // The bought bundle stops being active, so the next GetActiveBundles leaves it out.
            std::erase_if(offers, [&](const Offer& offer) {
                return offer.model->Identifier() == bundle->Identifier();
            });
        }
        return Platform::Async::Task<DynamicBundlePurchaseResult>::FromResult(std::move(result));
    }
    [[nodiscard]] std::vector<std::shared_ptr<const IDynamicBundle>> GetActiveBundles() override {
        ++queries;
        std::vector<std::shared_ptr<const IDynamicBundle>> views;
        for (const auto& offer : offers) {
            views.push_back(offer.View());
        }
        return views;
    }
    [[nodiscard]] Tarnwick::Common::Option<DynamicBundleDataConfig> GetBundleConfig(
        std::string_view id) const override {
        for (const auto& offer : offers) {
            if (offer.settings.Identifier == id) {
                return offer.settings;
            }
        }
        return {};
    }
    [[nodiscard]] bool HasUnseenBundles() override {
        for (const auto& offer : offers) {
            // A bought offer never counts as unseen, even if it was not marked.
            if (!offer.model->IsBought() && !offer.model->HasBeenSeen()) {
                return true;
            }
        }
        return false;
    }
    void MarkBundlesAsSeen() override {
        ++seenMarks;
        // Marks the shared entries, bought ones included, so HasUnseenBundles is false afterwards
        // until an unmarked offer is added.
        for (auto& offer : offers) {
            offer.model->SetHasBeenSeen(true);
        }
    }

    std::vector<Offer> offers;
    std::shared_ptr<Shop::ShopDataVariables> bought;
    bool hold = false;
    Platform::Async::TaskCompletionSource<DynamicBundlePurchaseResult> pending;
    std::vector<std::string> purchases;
    int seenMarks = 0;
    int queries = 0;

private:
    StartedEvent started_;
    ExpiredEvent expired_;
    BoughtEvent bought_;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles::Testing
