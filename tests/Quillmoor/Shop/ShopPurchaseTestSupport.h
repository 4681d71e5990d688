/*
 * Sets up a shop purchase test: a fixture that wires a ShopManager to a test world, plus doubles
 * that record what a purchase asks of the screens, the out-of-resources flow and the bundles.
 * SetUp fills and starts the world first, then builds the balance provider, the writer, the shop
 * controller, the scene's resource object and last the manager, since each takes the earlier ones.
 * A test hands the manager's purchase task to Run, which drives the world until the task ends.
 * Afterwards it reads the balances from the save and the calls from the recording vectors.
 * TearDown takes the scene objects down in reverse.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <typeindex>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Quillmoor/Bundle/Data/ShopSaveBundle.h"
#include "Quillmoor/Bundle/IBundleController.h"
#include "Quillmoor/Bundle/IBundleControllerReadOnly.h"
#include "Quillmoor/GameSave/Commands/General/AddCoinsCommand.h"
#include "Quillmoor/GameSave/Commands/General/AddEnergyCommand.h"
#include "Quillmoor/GameSave/Commands/General/AddGemsCommand.h"
#include "Quillmoor/GameSave/Commands/Shop/SaveShopCommand.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/Gameplay/Ads/IAdLimitController.h"
#include "Quillmoor/Gameplay/Signals/PlaySoundSignal.h"
#include "Quillmoor/IAP/IAPTestSupport.h"
#include "Quillmoor/PlayerResources/PlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/ResourceController.h"
#include "Quillmoor/PlayerResources/ResourceManager.h"
#include "Quillmoor/PlayerResources/Rewards/NativePlayerRewardManager.h"
#include "Quillmoor/Shop/IPurchaseActionAnalyticsEvent.h"
#include "Quillmoor/Shop/ShopAnalyticsController.h"
#include "Quillmoor/Shop/ShopController.h"
#include "Quillmoor/Shop/ShopManager.h"
#include "Quillmoor/Shop/UI/ShopPurchaseFailedUIHandle.h"
#include "Quillmoor/UI/Core/IUIHandleWithResult.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Support/FakeUIBlockController.h"
#include "Support/RecordingAnalytics.h"
#include "Support/ShopFlowStub.h"

namespace Tarnwick::Quillmoor::Shop::Testing {

using Result = ShopPurchaseResult;
using OutOfResources = PlayerResources::OutOfResourcesResult;
using Sound = Gameplay::SoundDefinitions::SoundType;
using Text = Tarnwick::Common::Option<std::string>;
using Kind = PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum;

// Screens asked for, by root name; the test closes them.
class RecordingUIRoots final : public Tarnwick::UI::IUIRootController {
public:
    [[nodiscard]] bool HasAnyBlockingUI() const override { return false; }
    // The request is stored before `onShow` runs, so the callback works on the recorded entry and
    // can answer it on the spot. The reference it gets points into `shown` and may dangle once
    // another Show grows the vector, so a callback must not keep it.
    void Show(ShowUIRequest request) override {
        shown.push_back(std::move(request));
        if (onShow) {
            onShow(shown.back());
        }
    }
    // Answers a screen with a result and lets it go.
    template <class TResult>
    static void Answer(ShowUIRequest& request, TResult result) {
        // The cast is to a reference, so a TResult other than the one the screen was opened for
        // throws std::bad_cast instead of passing unnoticed. The result goes in before completion,
        // so whoever resumes on completion can already read it.
        dynamic_cast<Tarnwick::UI::IUIHandleWithResult<TResult>&>(*request.handle)
            .SetResult(std::move(result));
        request.handle->SetComplete();
    }
    // Gives the names in the order the screens were asked for. Closed screens stay in the list,
    // because closing completes the handle and removes nothing from `shown`.
    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& request : shown) {
            names.emplace_back(request.rootTypeName);
        }
        return names;
    }
    // Optional hook for a test that must react while the purchase is still running, for example by
    // calling Answer on the screen just shown.
    std::function<void(ShowUIRequest&)> onShow;
    // Completes every handle recorded so far, including those completed earlier. Run calls this on
    // each turn, so one handle may be completed many times over.
    void CloseAll() {
        for (auto& request : shown) {
            request.handle->SetComplete();
        }
    }
    // Reads the error text id of the screen at `index`. An index past the recorded screens throws
    // std::out_of_range, while a screen of another type gives the marker text, so a comparison
    // fails with a readable message.
    [[nodiscard]] std::string FailureTerm(std::size_t index = 0) const {
        const auto handle = std::dynamic_pointer_cast<ShopPurchaseFailedUIHandle>(shown.at(index).handle);
        return handle ? handle->ErrorTextID() : "<not a failure popup>";
    }
    std::vector<ShowUIRequest> shown;
};

// Records each shortfall; `answer` decides, after `refill` ran.
class RecordingFlow final : public Quillmoor::Testing::ShopFlowStub {
public:
    Platform::Async::Task<OutOfResources> ShowOutOfResourcesFlow(
        MissingResources missing, bool focusOnly, Platform::Async::CancellationToken) override {
        // Both vectors grow together, so `asked[i]` and `onlyFocus[i]` describe the same call.
        // They are written before `refill`, so they keep the shortfall as it was asked for.
        asked.push_back(missing);
        onlyFocus.push_back(focusOnly);
        if (refill) {
            refill();
        }
        // Read only after `refill` has returned, so that callback may also change `answer` for the
        // call in progress.
        co_return answer;
    }
    std::vector<MissingResources> asked;
    std::vector<bool> onlyFocus;
    OutOfResources answer = OutOfResources::StillNotEnoughCoins;
    // Lets a test top up the balances in the middle of a purchase, as if the player had got more
    // resources while the flow was open. Left empty, the flow only answers.
    std::function<void()> refill;
};

// Bundle controller that knows every id and records buys. It reports itself as initialized and
// unlocked, but has no active bundle and starts none, so a purchase meets no obstacle here.
class RecordingBundles final : public Bundle::IBundleController {
public:
    void Buy(const Tarnwick::Common::Option<std::shared_ptr<const Bundle::Data::IShopSaveBundle>>& bundle)
        override {
        // Looping over an Option runs the body once when it holds a value and not at all when it
        // is empty. An empty buy therefore adds no id, yet still leaves its "bundle bought" entry
        // in the timeline.
        for (const auto& bought : bundle) {
            boughtIds.push_back(bought->Identifier());
        }
        timeline->push_back("bundle bought");
    }
    [[nodiscard]] bool AreBundlesUnlocked() const override { return true; }
    [[nodiscard]] bool IsModelActive(std::string_view) const override { return true; }
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> GetTimeOfNextBundleAppearing() const override {
        return {};
    }
    // Makes a new model on each call and gives it the id asked for. No id is ever missing, and two
    // calls with the same id return different objects, so compare by Identifier and not by
    // pointer.
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Bundle::Data::IShopSaveBundle>> GetModel(
        std::string_view id) const override {
        auto model = std::make_shared<Bundle::Data::ShopSaveBundle>();
        model->SetIdentifier(std::string(id));
        return std::shared_ptr<const Bundle::Data::IShopSaveBundle>(model);
    }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Bundle::IBundleDataConfig>> GetConfigById(
        std::string_view) const override {
        return {};
    }
    [[nodiscard]] const Definitions& GetAllBundleConfigs() const override { return definitions; }
    [[nodiscard]] Platform::TimeSpan GetPopupCooldownTime() const override { return {}; }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Bundle::Data::IShopSaveBundle>>
    GetActiveBundle() const override {
        return {};
    }
    // A member because GetAllBundleConfigs hands out a reference, which needs something that
    // outlives the call.
    Definitions definitions;
    [[nodiscard]] bool IsInitialized() const override { return true; }
    bool StartBundle(const Bundle::IBundleDataConfig&, bool) override { return false; }
    void HandlePlayerLevelUp(const PlayerLevel::PlayerLevelUpSignal&) override {}
    [[nodiscard]] BundleEvent& TriggerConversionPopup() override { return trigger; }
    BundleEvent trigger;
    std::vector<std::string> boughtIds;
    // Must be set before the first Buy, which writes through it. The fixture points it at the
    // world's own timeline, so a test can check where the bundle buy falls in that sequence.
    IAP::Testing::Timeline timeline;
};

// Ad limits that never hold anything back: no limit is reached and no cooldown runs. The lookups
// give a null model or an empty setting, and an interval point is the very time passed in.
class NoAdLimits final : public Gameplay::Ads::IAdLimitController {
public:
    [[nodiscard]] bool IsAdLimitReached(Common::PlayerStateDefinitions::AdLimitType, int32_t) const override {
        return false;
    }
    [[nodiscard]] std::shared_ptr<const ::Tarnwick::Quillmoor::Common::PlayerStateDefinitions::AdLimitModel>
    GetRefreshedAdLimitModel(::Tarnwick::Quillmoor::Common::PlayerStateDefinitions::AdLimitType /*type*/,
                             int32_t /*additionalData*/) const override {
        return nullptr;
    }
    [[nodiscard]] Platform::DateTime GetIntervalPoint(const Platform::DateTime& dateTime,
                                                      int32_t /*hoursPerInterval*/) const override {
        return dateTime;
    }
    [[nodiscard]] bool IsEnergyRefillAdInCooldown() const override { return false; }
    [[nodiscard]] Platform::TimeSpan GetTimeUntilEnergyFillAdAvailable() const override { return {}; }
    [[nodiscard]] Tarnwick::Common::Option<Common::PlayerStateDefinitions::AdLimitSetting> GetAdLimitSetting(
        Common::PlayerStateDefinitions::AdLimitType) const override {
        return {};
    }
};

// The purchase operation over the real store road (local store, in-process server), a live shop the
// test fills, a scene resource manager, and recording fakes of the screens, the flow and the bundles.
class ShopManagerTest : public ::testing::Test {
protected:
    // Declared first, so it is constructed before the members below and destroyed after them.
    IAP::Testing::IAPWorld world;
    std::shared_ptr<RecordingUIRoots> screens = std::make_shared<RecordingUIRoots>();
    std::shared_ptr<RecordingFlow> flow = std::make_shared<RecordingFlow>();
    std::shared_ptr<RecordingBundles> bundles = std::make_shared<RecordingBundles>();
    std::shared_ptr<Quillmoor::Testing::FakeUIBlockController> blocks =
        std::make_shared<Quillmoor::Testing::FakeUIBlockController>();
    std::shared_ptr<Quillmoor::Testing::RecordingAnalytics> analytics =
        std::make_shared<Quillmoor::Testing::RecordingAnalytics>();
    std::shared_ptr<PlayerResources::PlayerResourceProvider> provider;
    // The one writer of balances, shared by the shop and the scene's resource object.
    std::shared_ptr<PlayerResources::ResourceController> writer;
    std::shared_ptr<ShopController> shopController;
    std::vector<Sound> sounds;
    std::vector<ShopManager::PurchaseCompleteArgs> completed;
    // Both callbacks capture `this` and append to the vectors above, so those vectors must be
    // alive for as long as a signal or a completion can still arrive.
    Platform::Subscription soundWatch;
    Platform::Subscription completeWatch;
    // Plain pointers to components that belong to their game objects. They are null until SetUp
    // has run and must not be used after TearDown.
    ShopManager* manager = nullptr;
    PlayerResources::ResourceManager* resources = nullptr;

    void SetUp() override {
        // A row that carries something of each sort: coins, gems, energy and an item. One purchase
        // of it can thus show whether every part of the contents is handed out.
        ShopData coins = Testing::Row("Coins100", "Coins");
        coins.SetIncludesCoins(100);
        coins.SetGemPrice(10);
        coins.SetIncludesGems(2);
        coins.SetIncludesEnergy(5);
        coins.SetItemId("Tool2");
        ShopData bundle = Testing::Row("Spring", "Bundles");
        bundle.SetBundleSettingsId("spring");
        world.shop.rows.push_back(coins);
        world.shop.rows.push_back(bundle);
        // The rows have to be in place before Build, and the store has to report itself
        // initialized before the shop controller and the manager are given it.
        world.shop.Build();
        world.Start();
        world.RunUntil([&] { return world.iap->IsInitialized(); });
        // Keyed by "spring", the same id that the Spring row carries as its bundle settings id.
        world.dynamicBundles->offers["spring"] =
            Quillmoor::Testing::FakeDynamicBundles::Offer({{"Plant2", 2, Kind::Item}}, 40, 3);
        auto& general = General();
        // Known starting balances for the tests to count from. With 30 gems a price of 10 is
        // covered, while a price of 31 would be 1 short.
        general.SetCoins(100);
        general.SetGems(30);
        general.SetEnergy(10);

        auto& bus = *world.container->Resolve<Platform::Di::SignalBus>();
        // The signal is declared on the bus before anything subscribes to it, and the subscription
        // is in place before the manager exists, so no sound the manager fires is missed.
        bus.DeclareSignal<Gameplay::Signals::PlaySoundSignal>();
        soundWatch = bus.Subscribe<Gameplay::Signals::PlaySoundSignal>(
            [this](const Gameplay::Signals::PlaySoundSignal& s) { sounds.push_back(s.SoundType); });
        provider = std::make_shared<PlayerResources::PlayerResourceProvider>(world.shop.saves);
        writer = std::make_shared<PlayerResources::ResourceController>(world.shop.saves, world.transactions,
                                                                       provider);
        shopController =
            std::make_shared<ShopController>(ShopController::Dependencies{world.shop.shop,
                                                                          world.shop.model,
                                                                          world.iap,
                                                                          world.shop.factory,
                                                                          world.shop.items,
                                                                          world.shop.saves,
                                                                          world.shop.time,
                                                                          std::make_shared<NoAdLimits>(),
                                                                          {},
                                                                          {},
                                                                          world.shop.config,
                                                                          world.shop.sectionsController});

        // Created ahead of the manager, which takes this component as its last argument.
        resources = &Platform::Engine::GameObject::Create("Resources")
                         ->AddComponent<PlayerResources::ResourceManager>();
        resources->Setup(world.shop.saves, world.shop.itemSettings, provider, world.shop.time, nullptr,
                         nullptr, world.container->Resolve<Platform::Di::SignalBus>(), nullptr, nullptr,
                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, writer);
        manager = &Platform::Engine::GameObject::Create("Shop")->AddComponent<ShopManager>();
        bundles->timeline = world.timeline;
        // `bundles` is passed twice, as the first argument and again after the rewards, so both
        // roles end up in the same recording object.
        manager->Setup(bundles, world.shop.saves, world.shop.itemSettings, provider, world.iap,
                       world.shop.config,
                       std::make_shared<PlayerResources::NativePlayerRewardManager>(provider),
                       world.shop.shop, shopController, world.container->Resolve<Platform::Di::SignalBus>(),
                       world.transactions, world.container->Resolve<Transaction::ITransactionEventFactory>(),
                       flow, std::make_shared<ShopAnalyticsController>(analytics), screens, blocks,
                       world.dynamicBundles, world.rewards, bundles, writer, nullptr,
                       Platform::Di::NonOwning<PlayerResources::IResourceManager>(resources));
        // Subscribed only after Setup, so `completed` holds just what the test's own purchases
        // raise.
        completeWatch = manager->PurchaseComplete().Subscribe(
            [this](const ShopManager::PurchaseCompleteArgs& args) { completed.push_back(args); });
    }

    void TearDown() override {
        // The subscription goes first because its callback writes into this fixture. The manager
        // goes before the resource object, as it holds only a non-owning pointer to it and would
        // otherwise be left with a dangling one.
        completeWatch.Dispose();
        Platform::Engine::Object::DestroyImmediate(&manager->GetGameObject());
        Platform::Engine::Object::DestroyImmediate(&resources->GetGameObject());
    }

    // Creates the general save on first use, so the null fallback below is not reached. It returns
    // a reference to the record held by the save, which is why the balances set in SetUp land
    // there. Coins and Gems go through here on each call and so read the current record.
    GameSave::GeneralSave& General() {
        if (!world.shop.saves->save->GeneralSave().HasValue()) {
            world.shop.saves->save->SetGeneralSave(std::make_shared<GameSave::GeneralSave>());
        }
        return *world.shop.saves->save->GeneralSave().GetOrElse(nullptr);
    }
    int32_t Coins() { return General().Coins(); }
    int32_t Gems() { return General().Gems(); }

    // A unit with a stock of five and a price in the given currency code. Without `item` its item
    // name is empty.
    static std::shared_ptr<ShopDataVariables> Priced(const std::string& name, const std::string& code,
                                                     float cost, const std::string& item = {}) {
        auto unit = Testing::Unit(name, code, cost);
        unit->itemDataName = item;
        unit->itemCount = 5;
        unit->itemsRemaining = 5;
        return unit;
    }

    // Drives the world until the purchase is done, then returns its result. Screens are closed
    // before each completion check, because a purchase waiting on a popup goes on only when the
    // handle completes. Pass false when the test answers the screens itself, or CloseAll would
    // complete them before a result is set.
    Result Run(Platform::Async::Task<Result> purchase, bool closeScreens = true) {
        world.RunUntil([&] {
            if (closeScreens) {
                screens->CloseAll();
            }
            return purchase.IsCompleted();
        });
        return purchase.Result();
    }

    [[nodiscard]] std::vector<std::shared_ptr<const IPurchaseActionAnalyticsEvent>> PurchaseEvents() const {
        return analytics->EventsOf<IPurchaseActionAnalyticsEvent>();
    }
    // Counts the entries of the save double's `kinds` list that equal `kind`. The match is on the
    // exact type, so a derived type is not counted under its base.
    [[nodiscard]] int Count(std::type_index kind) const {
        const auto& kinds = world.shop.saves->kinds;
        return static_cast<int>(std::count(kinds.begin(), kinds.end(), kind));
    }
};

}  // namespace Tarnwick::Quillmoor::Shop::Testing
