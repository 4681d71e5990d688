/*
 * Test doubles that replace the bundle controller, the shop purchase, the shop analytics and the
 * shop flow with in-memory objects. A test sets their public fields beforehand and reads them
 * afterwards. FakeBundles hands out one offer and its definition by the id both share,
 * FakeShopManager decides how a purchase ends, and the recording classes keep strings in call
 * order. The fakes don't know one another: a test joins them by binding them in a container and by
 * setting the purchase's success hook.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Event.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Bundle/BundleDataConfig.h"
#include "Quillmoor/Bundle/Data/ShopSaveBundle.h"
#include "Quillmoor/Bundle/IBundleController.h"
#include "Quillmoor/Bundle/UI/IBundleAdvertisementUIMediator.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Shop/IShopAnalyticsController.h"
#include "Quillmoor/Shop/IShopManager.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Shop/ShopPurchaseResult.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Support/ShopFlowStub.h"

namespace Tarnwick::Quillmoor::Bundle::Testing {

// The advert's questions: a price the test sets and no item definitions.
class Mediator final : public IBundleAdvertisementUIMediator {
public:
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetBundleLocalizedCost(
        const IBundleDataConfig& /*config*/) const override {
        return cost;
    }
    [[nodiscard]] std::shared_ptr<const Gameplay::Data::ItemData> GetItemConfig(
        std::string_view /*id*/) const override {
        return nullptr;
    }
    [[nodiscard]] std::shared_ptr<UI::SpriteCatalog> GetResourceCatalog() const override { return catalog; }
    [[nodiscard]] std::shared_ptr<UI::IInfoManager> GetMainScreen() const override { return nullptr; }
    // Empty until a test assigns it, so by default the advert is told of no price.
    Tarnwick::Common::Option<std::string> cost;
    std::shared_ptr<UI::SpriteCatalog> catalog =
        UI::SpriteCatalog::Create({}, Platform::Ui::Sprite::Create("Icons/Gift"));
};

// One running offer with its definition; purchases are recorded.
class FakeBundles final : public IBundleController {
public:
    // Model and config must carry the same id, because GetModel and GetConfigById each compare
    // with their own object. The definitions list holds the same config object, not a copy, so a
    // test that edits config, for example liveTimeInSeconds, also changes what GetAllBundleConfigs
    // returns.
    FakeBundles() {
        model->SetIsActive(true);
        config->identifier = "bundle_t1";
        config->valueInPercentages = 150;
        definitions.push_back(config);
    }
    [[nodiscard]] bool AreBundlesUnlocked() const override { return true; }
    // After SetIsActive(false) the id still matches but the answer is false, while GetModel goes
    // on returning the model for that id.
    [[nodiscard]] bool IsModelActive(std::string_view id) const override {
        return id == model->Identifier() && model->IsActive();
    }
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> GetTimeOfNextBundleAppearing() const override {
        return {};
    }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Data::IShopSaveBundle>> GetModel(
        std::string_view id) const override {
        if (id != model->Identifier()) {
            return {};
        }
        return std::shared_ptr<const Data::IShopSaveBundle>(model);
    }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const IBundleDataConfig>> GetConfigById(
        std::string_view id) const override {
        // Clearing withConfig hides the definition from the lookup by id, while the offer stays
        // active and definitions still lists it.
        if (!withConfig || id != config->Identifier()) {
            return {};
        }
        return std::shared_ptr<const IBundleDataConfig>(config);
    }
    [[nodiscard]] const Definitions& GetAllBundleConfigs() const override { return definitions; }
    [[nodiscard]] Platform::TimeSpan GetPopupCooldownTime() const override { return cooldown; }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Data::IShopSaveBundle>> GetActiveBundle()
        const override {
        // Looks the model up by its own id, so the lookup cannot miss and the result depends on
        // IsActive alone.
        return model->IsActive() ? GetModel(model->Identifier())
                                 : Tarnwick::Common::Option<std::shared_ptr<const Data::IShopSaveBundle>>();
    }
    [[nodiscard]] bool IsInitialized() const override { return true; }
    // Leaves the model as it was: an offer runs here because the constructor or a test set its
    // active flag.
    bool StartBundle(const IBundleDataConfig& /*bundleConfig*/, bool /*validate*/) override { return false; }
    void Buy(
        const Tarnwick::Common::Option<std::shared_ptr<const Data::IShopSaveBundle>>& /*bundle*/) override {
        // Counted without looking at the bundle, so an empty option counts as well.
        ++bought;
    }
    void HandlePlayerLevelUp(const PlayerLevel::PlayerLevelUpSignal& /*signal*/) override {}
    // Hands out the same event object on each call, so an Invoke by the test reaches handlers that
    // subscribed through this method earlier.
    [[nodiscard]] BundleEvent& TriggerConversionPopup() override { return triggered; }

    std::shared_ptr<Data::ShopSaveBundle> model = std::make_shared<Data::ShopSaveBundle>("bundle_t1");
    std::shared_ptr<BundleDataConfig> config = std::make_shared<BundleDataConfig>();
    Definitions definitions;
    // Tests compute display times from this field, so they follow if the default changes.
    Platform::TimeSpan cooldown = Platform::TimeSpan::FromHours(4);
    bool withConfig = true;
    int bought = 0;
    BundleEvent triggered;
};

// The shop's purchase: answers with `answer` (Success by default) or, without one, waits for `pending`.
// `onSuccess` plays what the real purchase does after paying (the bundle controller's signal).
class FakeShopManager final : public Shop::IShopManager {
public:
    using Result = Shop::ShopPurchaseResult;
    [[nodiscard]] Platform::Ui::SpritePtr CoinSprite() const override { return nullptr; }
    [[nodiscard]] Platform::Ui::SpritePtr GemSprite() const override { return nullptr; }
    Platform::Async::Task<Result> MakePurchase(std::shared_ptr<Shop::ShopDataVariables> /*unit*/,
                                               Tarnwick::Common::Option<std::string> /*userAction*/,
                                               Platform::Async::CancellationToken /*ct*/) override {
        // Marks the running test as failed without stopping it; the Failure result still lets the
        // awaiting caller finish.
        ADD_FAILURE() << "bundles buy through Buy";
        return Platform::Async::Task<Result>::FromResult(Result::Failure);
    }
    Platform::Async::Task<Result> Buy(std::shared_ptr<Shop::ShopDataVariables> unit,
                                      Platform::Async::CancellationToken /*ct*/) override {
        // Recorded before the outcome is decided, so units lists refused and waiting purchases
        // too. A null unit becomes an empty string.
        units.push_back(unit ? unit->shopDataName : "");
        if (!answer) {
            // A new source replaces the previous one, so pending belongs to the latest waiting
            // purchase, and a test completes that purchase through it.
            pending = Platform::Async::TaskCompletionSource<Result>();
            return pending.GetTask();
        }
        // The hook runs before the result is returned, so whoever awaits the purchase finds its
        // effects in place. The check for an empty hook is needed because calling an empty
        // std::function throws.
        if (*answer == Result::Success && onSuccess) {
            onSuccess();
        }
        return Platform::Async::Task<Result>::FromResult(*answer);
    }

    // Left alone, a purchase succeeds within the call. Reset it to keep the purchase waiting, or
    // assign another result to refuse it.
    std::optional<Result> answer = Result::Success;
    Platform::Async::TaskCompletionSource<Result> pending;
    std::function<void()> onSuccess;
    std::vector<std::string> units;
};

// The product popup's analytics, one line per call.
class RecordingShopAnalytics final : public Shop::IShopAnalyticsController {
public:
    // The shop-level and purchase calls leave no line, so a test can compare the whole of calls
    // with just the product popup's opens and closes.
    void SendOpenShopUIAction(const std::string& /*context*/, const Text& /*category*/) override {}
    void SendCloseShopUIAction(const std::string& /*context*/, const Text& /*category*/) override {}
    void SendOpenProductUIAction(const std::string& context, const std::string& productId,
                                 const std::string& category) override {
        // Joined with single spaces: context BundleAdvertisementUI, product bundle_t1 and category
        // Bundles give "open BundleAdvertisementUI bundle_t1 Bundles".
        calls.push_back("open " + context + " " + productId + " " + category);
    }
    void SendCloseProductUIAction(const std::string& context, const std::string& productId,
                                  const std::string& category) override {
        calls.push_back("close " + context + " " + productId + " " + category);
    }
    void SendStartPurchaseAction(const std::string& /*context*/, const std::string& /*productId*/,
                                 const std::string& /*productValue*/) override {}
    void SendSuccessPurchaseAction(const std::string& /*context*/, const std::string& /*productId*/,
                                   const std::string& /*productValue*/) override {}
    void SendFailPurchaseAction(const std::string& /*context*/, const std::string& /*productId*/,
                                const std::string& /*productValue*/, const Text& /*failReason*/) override {}
    std::vector<std::string> calls;
};

// The shop flow, with the collect screens asked for.
class RecordingShopFlow final : public Quillmoor::Testing::ShopFlowStub {
public:
    Platform::Async::Task<> ShowShopPurchaseCollectPopup(std::shared_ptr<Shop::ShopDataVariables> unit,
                                                         Platform::Async::CancellationToken /*ct*/) override {
        // Records the request and completes at once, so a flow that awaits the collect screen goes
        // on without a screen to close.
        collected.push_back(unit ? unit->shopDataName : "");
        return Platform::Async::Task<>::CompletedTask();
    }
    std::vector<std::string> collected;
};

}  // namespace Tarnwick::Quillmoor::Bundle::Testing
