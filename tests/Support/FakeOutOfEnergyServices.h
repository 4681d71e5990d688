/*
 * Supplies an advert cooldown, a rewarded advert and priced shop units, as three classes that
 * share no state. The cooldown is worked out from the game clock at each question, so moving the
 * clock on ends it without a further call. A shown advert stays pending until the test completes
 * it through a public completion source.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Common/Option/Option.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/Time.h"
#include "Quillmoor/Advertisement/IOutOfEnergyAdvertisementController.h"
#include "Quillmoor/Gameplay/Ads/IAdLimitController.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopDataVariables.h"

namespace Tarnwick::Quillmoor::Testing {

// The energy-fill advert's cooldown on the game clock: it ends `cooldownSeconds` after `StartCooldown`.
class FakeAdLimits final : public Gameplay::Ads::IAdLimitController {
public:
    using AdLimitType = Common::PlayerStateDefinitions::AdLimitType;
    using AdLimitSetting = Common::PlayerStateDefinitions::AdLimitSetting;

    // Stores the end as an absolute time, so a second call replaces the earlier end instead of
    // adding to it. Started at 10 with 5 seconds, the cooldown holds below 15 and is over at
    // exactly 15.
    void StartCooldown(double seconds) { cooldownEnd_ = Platform::Engine::Time::GetTime() + seconds; }
    [[nodiscard]] bool IsAdLimitReached(AdLimitType, int32_t) const override { return false; }
    [[nodiscard]] std::shared_ptr<const ::Tarnwick::Quillmoor::Common::PlayerStateDefinitions::AdLimitModel>
    GetRefreshedAdLimitModel(::Tarnwick::Quillmoor::Common::PlayerStateDefinitions::AdLimitType /*type*/,
                             int32_t /*additionalData*/) const override {
        return nullptr;
    }
    [[nodiscard]] Platform::DateTime GetIntervalPoint(const Platform::DateTime& dateTime,
                                                      int32_t /*hoursPerInterval*/) const override {
        return dateTime;
    }
    [[nodiscard]] bool IsEnergyRefillAdInCooldown() const override {
        return Platform::Engine::Time::GetTime() < cooldownEnd_;
    }
    [[nodiscard]] Platform::TimeSpan GetTimeUntilEnergyFillAdAvailable() const override {
        const double left = cooldownEnd_ - Platform::Engine::Time::GetTime();
        // The span is built from ticks, ten million to a second: 2.5 seconds left give 25,000,000.
        // After the end the answer is a default span, not a negative one.
        return left > 0 ? Platform::TimeSpan(static_cast<int64_t>(left * 1e7)) : Platform::TimeSpan();
    }
    [[nodiscard]] Tarnwick::Common::Option<AdLimitSetting> GetAdLimitSetting(
        AdLimitType type) const override {
        // An amount of 0 still yields a setting; other limit types have none.
        if (type != AdLimitType::EnergyRefill || energyRefillAmount < 0) {
            return {};
        }
        AdLimitSetting setting;
        setting.Type = type;
        setting.Amount = energyRefillAmount;
        return setting;
    }

    // Below 0: no setting.
    int32_t energyRefillAmount = 30;

private:
    // Lies before a clock reading of 0, so no cooldown runs until one is started.
    double cooldownEnd_ = -1;
};

// The energy-fill advert: loaded or not; a showing waits until the test answers it.
class FakeOutOfEnergyAds final : public Advertisement::IOutOfEnergyAdvertisementController {
public:
    [[nodiscard]] bool IsRewardedAdLoaded() const override { return loaded; }
    [[nodiscard]] int32_t GetEnergyFillAmount() const override { return fillAmount; }
    [[nodiscard]] Platform::Async::Task<RefillResult> ShowOutOfEnergyRefillAd(
        Platform::Async::CancellationToken) override {
        ++shown;
        // Each showing gets a fresh source, so a test must answer after the call, not before it. A
        // second showing replaces the source of the first. The token is ignored, so cancelling it
        // does not end the showing.
        answer = Platform::Async::TaskCompletionSource<RefillResult>();
        return answer.GetTask();
    }

    bool loaded = false;
    int32_t fillAmount = 30;
    int shown = 0;
    Platform::Async::TaskCompletionSource<RefillResult> answer;
};

// Shop units by name at a price the test sets; nothing else of the shop.
class FakeShopUnits final : public Shop::ShopAggregate {
public:
    std::shared_ptr<Shop::ShopDataVariables> Add(const std::string& name, const std::string& currency,
                                                 float cost, int32_t itemCount) {
        auto unit = std::make_shared<Shop::ShopDataVariables>();
        unit->shopDataName = name;
        unit->CurrencyCode = currency;
        unit->itemCount = itemCount;
        // The map and the caller share this unit, so later edits show up in lookups. Adding a name
        // again replaces both unit and price.
        units[name] = unit;
        costs[name] = cost;
        return unit;
    }
    [[nodiscard]] UnitPtr GetShopUnitData(std::string_view unitId) const override {
        const auto found = units.find(std::string(unitId));
        return found != units.end() ? found->second : nullptr;
    }
    [[nodiscard]] float GetCost(const Shop::ShopDataVariables& unit) const override {
        // Looks up by the name inside the unit, so renaming it after Add loses its price. An
        // unknown name costs 0.
        const auto found = costs.find(unit.shopDataName);
        return found != costs.end() ? found->second : 0.0F;
    }

    std::map<std::string, std::shared_ptr<Shop::ShopDataVariables>> units;
    std::map<std::string, float> costs;
};

}  // namespace Tarnwick::Quillmoor::Testing
