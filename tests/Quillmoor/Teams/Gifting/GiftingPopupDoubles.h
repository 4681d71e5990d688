/*
 * Gives gifting popup tests neighbours that they can steer by hand and question afterwards. Public
 * fields set the answers, while vectors and counters keep what the popup asked for. Ads and
 * scripted flows return tasks that stay open until the test ends them, so the state in between can
 * be examined. The time skip answers with completed tasks instead, and the gem double keeps a real
 * running balance.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Quillmoor/Advertisement/IAdvertisementController.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/IResourceController.h"
#include "Quillmoor/ScriptedFlow/IScriptedFlowController.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowYarnIdentifier.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingTimeSkipController.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingRecommendedItem.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingRecommendedItemsCollection.h"
#include "Quillmoor/Transaction/ITransactionEvent.h"
#include "Support/ShopFlowStub.h"

// Doubles of the neighbours the gifting popups reach: ads, gems, the shop's out-of-resources flow and the
// scripted flows, plus a ready offer of three items.
namespace Tarnwick::Quillmoor::Teams::Gifting::Testing {

// Rewarded ads that the test loads, closes (with or without the reward) or fails.
class FakeAds final : public Advertisement::IAdvertisementController {
public:
    void PreloadAllRewardedAds() override {}
    void Initialize() override {}
    [[nodiscard]] bool IsRewardedAdLoaded(std::string_view placement) const override {
        // Even a query is recorded, which is why `asked` is mutable in this const method.
        asked.emplace_back(placement);
        return loaded;
    }
    // Takes over the reward callback and leaves the task open. The token is ignored, so cancelling
    // it does not end the ad; the test has to call End or Fail.
    [[nodiscard]] Platform::Async::Task<> ShowRewardedAd(std::string placement,
                                                         Platform::Async::CancellationToken /*ct*/,
                                                         std::function<void()> onUserRewarded) override {
        shown.push_back(std::move(placement));
        reward_ = std::move(onUserRewarded);
        // Each showing gets a new source, so a second ad does not start with the finished task of
        // the first.
        ending_ = Platform::Async::TaskCompletionSource<>();
        return ending_.GetTask();
    }
    void End(bool rewarded) {
        if (rewarded && reward_) {
            // The reward is given before the task completes, so code waiting for the ad finds it
            // already granted when it resumes.
            reward_();
        }
        // Dropping the callback keeps a second End(true) from giving the same reward again.
        reward_ = nullptr;
        ending_.TrySetResult();
    }
    // Ends the showing with an exception and without calling the reward.
    void Fail() {
        ending_.TrySetException(std::make_exception_ptr(std::runtime_error("the ad failed to show")));
    }

    bool loaded = false;
    mutable std::vector<std::string> asked;
    std::vector<std::string> shown;

private:
    std::function<void()> reward_;
    Platform::Async::TaskCompletionSource<> ending_;
};

// The gem balance, read and spent; every spend's user action is kept.
class Gems final : public PlayerResources::IPlayerResourceProvider,
                   public PlayerResources::IResourceController {
public:
    [[nodiscard]] int32_t GetResourcesByCode(std::string_view code) const override {
        // "HC" reads the same balance as GetGems, and any other code gives 0.
        return code == "HC" ? gems : 0;
    }
    [[nodiscard]] int32_t GetCoins() const override { return 0; }
    [[nodiscard]] int32_t GetGems() const override { return gems; }
    [[nodiscard]] int32_t GetEnergy() const override { return 0; }
    [[nodiscard]] int32_t GetMaxEnergy() const override { return 100; }
    [[nodiscard]] int32_t GetExperience() const override { return 0; }

    void GainGems(int32_t amount, Event /*event*/) override { gems += amount; }
    bool SpendGems(int32_t amount, Event event) override {
        // `refuse` makes a spend fail even when the balance would cover it. Spending the exact
        // balance is allowed: 100 of 100 leaves 0. A failed spend changes neither the balance nor
        // the record.
        if (refuse || amount > gems) {
            return false;
        }
        gems -= amount;
        // Spending 30 with the user action "skip" records "30 skip"; a null event leaves just "30
        // " with its trailing space.
        spends.push_back(std::to_string(amount) + " " + (event ? event->UserAction() : std::string()));
        return true;
    }
    void GainCoins(int32_t /*amount*/, Event /*event*/) override {}
    // Coins and energy can never be spent here, so code that tries gets the failure path.
    bool SpendCoins(int32_t /*amount*/, Event /*event*/) override { return false; }
    void GainEnergy(int32_t /*amount*/, Event /*event*/) override {}
    bool SpendEnergy(int32_t /*amount*/, Event /*event*/) override { return false; }
    void GainExperience(int32_t /*amount*/, Event /*event*/) override {}
    void GainResource(std::string_view /*code*/, int32_t /*amount*/, Event /*event*/) override {}
    void ChangePlayerResource(std::string_view /*code*/, int32_t /*amount*/, Event /*event*/) override {}

    int32_t gems = 0;
    bool refuse = false;
    std::vector<std::string> spends;
};

// Keeps what the out-of-resources flow was asked for.
class RecordingShopFlow final : public Quillmoor::Testing::ShopFlowStub {
public:
    Platform::Async::Task<PlayerResources::OutOfResourcesResult> ShowOutOfResourcesFlow(
        MissingResources missing, bool onlySendShopFocusSignal,
        Platform::Async::CancellationToken ct) override {
        // Recorded before the call below moves `missing` away; the result itself comes from the
        // stub.
        asked.push_back(missing);
        focusOnly.push_back(onlySendShopFocusSignal);
        return ShopFlowStub::ShowOutOfResourcesFlow(std::move(missing), onlySendShopFocusSignal,
                                                    std::move(ct));
    }
    std::vector<MissingResources> asked;
    std::vector<bool> focusOnly;
};

// Scripted flows that run until the test ends or cancels them; each start keeps "PROGRAM NODE".
class FakeScriptedFlows final : public ScriptedFlow::IScriptedFlowController {
public:
    Platform::Async::Task<> StartFlow(std::shared_ptr<const ScriptedFlow::IScriptedFlowIdentifier> identifier,
                                      Platform::Async::CancellationToken /*ct*/) override {
        // The identifier arrives as an interface, so the cast finds out whether it carries a
        // program and a node. Any other kind is recorded as "?" and still starts a flow.
        const auto* yarn = dynamic_cast<const ScriptedFlow::ScriptedFlowYarnIdentifier*>(identifier.get());
        started.push_back(yarn != nullptr ? yarn->ProgramPath + " " + yarn->Node : "?");
        // A new source for each start makes End, Cancel and IsRunningFlow refer to the latest
        // flow.
        running_ = Platform::Async::TaskCompletionSource<>();
        return running_.GetTask();
    }
    [[nodiscard]] bool IsRunningFlow() const override {
        // Validity is checked first, so completion is asked only of a valid task.
        return running_.GetTask().IsValid() && !running_.GetTask().IsCompleted();
    }
    void RegisterVariablesProvider(
        std::shared_ptr<ScriptedFlow::IScriptedFlowVariablesProvider> /*p*/) override {}

    void End() { running_.TrySetResult(); }
    void Cancel() { running_.TrySetCanceled(); }

    std::vector<std::string> started;

private:
    Platform::Async::TaskCompletionSource<> running_;
};

// The cooldown as the test sets it; each read counted, the skips answer `skipAnswer`.
class FakeTimeSkip final : public ITeamsGiftingTimeSkipController {
public:
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> GetCooldownEndTime() const override {
        // The three getters share one counter, so a test can tell that the popup read again, but
        // not which value it read.
        ++reads;
        return cooldownEnd;
    }
    [[nodiscard]] int32_t GetTimeSkipCostInGems() const override {
        ++reads;
        return price;
    }
    [[nodiscard]] bool CanTimeBeSkippedWithAd() const override {
        ++reads;
        return adReady;
    }
    Platform::Async::Task<bool> SkipCooldownWithAd(Platform::Async::CancellationToken /*ct*/) override {
        // Only counts and answers. The cooldown end stays as it was, so a test that needs it gone
        // has to change it itself.
        ++adSkips;
        return Platform::Async::Task<bool>::FromResult(skipAnswer);
    }
    Platform::Async::Task<bool> TrySkipCooldownWithGems(Platform::Async::CancellationToken /*ct*/) override {
        // No gems are taken here; the price is just a number that this double reports.
        ++gemSkips;
        return Platform::Async::Task<bool>::FromResult(skipAnswer);
    }

    // By default there is no cooldown end, a skip costs 100, no ad is ready and both kinds of skip
    // succeed.
    Tarnwick::Common::Option<Platform::DateTime> cooldownEnd;
    int32_t price = 100;
    bool adReady = false;
    bool skipAnswer = true;
    mutable int reads = 0;
    int adSkips = 0;
    int gemSkips = 0;
};

inline std::shared_ptr<const ITeamsGiftingRecommendedItem> Offered(const std::string& type, int32_t level,
                                                                   int32_t helps) {
    auto item = std::make_shared<Gameplay::Data::ItemData>();
    // The identifier joins type and level, so "Tool" and 3 give "Tool3".
    item->Identifier = type + std::to_string(level);
    item->SetType(type);
    item->SetLevel(level);
    return std::make_shared<const TeamsGiftingRecommendedItem>(std::move(item), helps);
}

// Tool3 for 3 helps, Bucket2 for 2, Gem1 for 1.
inline std::shared_ptr<const ITeamsGiftingRecommendedItemsCollection> ThreeItems() {
    // Types, levels and help counts differ between the slots, so a popup that mixes up two items
    // shows a wrong value.
    return std::make_shared<const TeamsGiftingRecommendedItemsCollection>(
        Offered("Tool", 3, 3), Offered("Bucket", 2, 2), Offered("Gem", 1, 1));
}

}  // namespace Tarnwick::Quillmoor::Teams::Gifting::Testing
