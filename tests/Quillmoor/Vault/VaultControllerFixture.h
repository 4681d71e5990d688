/*
 * Runs a VaultController against in-memory fakes, so that tests can trigger merges, idle phases,
 * purchases and popup answers by hand and then look at the results. The fakes either record calls
 * in public lists or hold back a task until the test completes it. Saves and Resources work on one
 * shared PlayerSave, which ties the vault's state to the gem balance. SetUp() prepares the signal
 * bus and clock before Make() builds and initialises the controller; TearDown() has to end all
 * open waits before the controller and engine go.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Json/JsonValue.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
#include "Quillmoor/Audio/IAudioController.h"
#include "Quillmoor/GameSave/Commands/IGameSaveCommand.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyVaultSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/VaultSave.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/IAP/OnIAPPurchaseCompletedSignal.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelController.h"
#include "Quillmoor/PlayerResources/IResourceController.h"
#include "Quillmoor/Shop/IShopAnalyticsController.h"
#include "Quillmoor/Shop/IShopController.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Transaction/ITransactionEvent.h"
#include "Quillmoor/Transaction/TransactionEventFactory.h"
#include "Quillmoor/UI/Badges/BadgeController.h"
#include "Quillmoor/UI/Core/IUIHandleWithResult.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/Vault/IVaultAnalyticsEvent.h"
#include "Quillmoor/Vault/UI/IVaultCollectGemsUIController.h"
#include "Quillmoor/Vault/UI/VaultUIHandle.h"
#include "Quillmoor/Vault/UI/VaultUIResult.h"
#include "Quillmoor/Vault/VaultAnalyticsController.h"
#include "Quillmoor/Vault/VaultController.h"
#include "Support/EngineFixture.h"
#include "Support/FakeTimeController.h"
#include "Support/RecordingAnalytics.h"
#include "VaultTestSupport.h"

namespace Tarnwick::Quillmoor::Vault::Testing {

// Applies each command at once to a save held in memory. Save() writes nothing, and the sync calls
// return tasks that are already complete, so code awaiting them is not held up.
class Saves final : public GameSave::IGameSaveController {
public:
    // Hands out the same object that the commands change, not a snapshot: a reader that keeps the
    // pointer sees later changes.
    std::shared_ptr<const GameSave::IReadOnlyPlayerSave> GetReadOnlySave() override { return save; }
    bool ModifySave(GameSave::IGameSaveCommand& command, bool) override {
        command.Execute(*save);
        // Counts commands that have run, which lets a test check that a step changed the save once
        // or not at all. State that a test writes directly to `save` is not counted.
        ++commands;
        return true;
    }
    using IGameSaveController::ModifySave;
    void Save(bool) override {}
    Platform::Async::Task<> SyncWithServerAndHandleConflicts(Platform::Async::CancellationToken,
                                                             bool) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    Platform::Async::Task<> ReAuthenticateAndHandleChangedUser(Platform::Async::CancellationToken) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    void SetIsSaveAllowed(bool) override {}

    std::shared_ptr<GameSave::PlayerSave> save = std::make_shared<GameSave::PlayerSave>();
    int commands = 0;
};

// Keeps the registered idle handlers but does not call them; a test starts an idle phase itself
// through the fixture's Idle().
class Flow final : public ApplicationFlow::IApplicationFlowController {
public:
    void RegisterIdleHandler(std::shared_ptr<ApplicationFlow::IApplicationFlowIdleHandler> handler) override {
        handlers.push_back(std::move(handler));
    }
    void UnRegisterIdleHandler(
        const std::shared_ptr<ApplicationFlow::IApplicationFlowIdleHandler>& handler) override {
        // Removes every entry for this pointer, so one call also undoes a double registration.
        std::erase(handlers, handler);
    }
    std::vector<std::shared_ptr<ApplicationFlow::IApplicationFlowIdleHandler>> handlers;
};

// Reports whatever level the test has set. The members concerned with experience return fixed
// values, and no level-up happens on its own.
class Level final : public PlayerLevel::IPlayerLevelController {
public:
    [[nodiscard]] int32_t PlayerLevel() const override { return level; }
    [[nodiscard]] int32_t PlayerExperience() const override { return 0; }
    [[nodiscard]] Platform::Event<int32_t>& LevelUp() override { return levelUp; }
    void AdjustExcessiveExperience() override {}
    [[nodiscard]] bool HasReachedRequiredExperienceToLevelUp() const override { return false; }
    [[nodiscard]] int32_t GetRequiredExperienceForNextLevel() const override { return 100; }
    bool TryLevelUp() override { return false; }
    void ForceNextLevelRequiredExperience(Tarnwick::Common::Option<int32_t>) override {}
    // Writing this field does not raise `levelUp`; a test that needs the event has to raise it as
    // well.
    int32_t level = 5;
    Platform::Event<int32_t> levelUp;
};

// Every screen asked for, in order; a test answers them.
class UIRoots final : public Tarnwick::UI::IUIRootController {
public:
    [[nodiscard]] bool HasAnyBlockingUI() const override { return false; }
    // The request is kept with its handle, so a popup stays alive until `shown` is cleared, even
    // if the controller lets go of it.
    void Show(ShowUIRequest request) override { shown.push_back(std::move(request)); }
    // Picks the vault popups out of all requests by their dynamic type and keeps their order.
    // Other screens are skipped, so an index here can differ from the one in `shown`.
    [[nodiscard]] std::vector<std::shared_ptr<VaultUIHandle>> Popups() const {
        std::vector<std::shared_ptr<VaultUIHandle>> popups;
        for (const auto& request : shown) {
            if (auto popup = std::dynamic_pointer_cast<VaultUIHandle>(request.handle)) {
                popups.push_back(popup);
            }
        }
        return popups;
    }
    // The popup gives its result, leaves idle and goes.
    static void Answer(const std::shared_ptr<VaultUIHandle>& popup, const VaultUIResult* result) {
        // The result goes in first, so code that continues when the popup leaves idle or completes
        // already finds it. The handle receives a bare pointer, so the test's result object has to
        // outlive those who read it.
        static_cast<Tarnwick::UI::IUIHandleWithResult<const VaultUIResult*>&>(*popup).SetResult(result);
        static_cast<Tarnwick::UI::IUIHandle&>(*popup).SetExitIdle();
        static_cast<Tarnwick::UI::IUIHandle&>(*popup).SetComplete();
    }
    std::vector<ShowUIRequest> shown;
};

// A silent device: it plays nothing and reports haptics as neither supported nor enabled.
class Haptics final : public Quillmoor::Haptics::IHapticsController {
public:
    void Play(Quillmoor::Haptics::HapticType) override {}
    [[nodiscard]] bool IsHapticsSupported() const override { return false; }
    [[nodiscard]] bool IsHapticsEnabled() const override { return false; }
    void SetIsHapticsEnabled(bool) override {}
    void Stop() override {}
};

class Audio final : public Quillmoor::Audio::IAudioController {
public:
    // Records the sound types in the order played; the float argument is dropped.
    void PlaySound(Gameplay::SoundDefinitions::SoundType type, float) override { sounds.push_back(type); }
    void MuteSFX(bool) override {}
    [[nodiscard]] bool IsBackgroundMusicPlaying() const override { return false; }
    void MuteMusic(bool) override {}
    std::vector<Gameplay::SoundDefinitions::SoundType> sounds;
};

// Gems paid with their transaction; the balance lands in the general save as the real controller does.
class Resources final : public PlayerResources::IResourceController {
public:
    // Must be given the save that Saves holds. With another one, gems paid out here would not show
    // up in the save that the controller reads.
    explicit Resources(std::shared_ptr<GameSave::PlayerSave> save) : save_(std::move(save)) {}
    // Keeps each payment apart with its event while adding it to the balance: two payments of 10
    // leave two entries in `gains` and raise the gems by 20.
    void GainGems(int32_t amount, Event transactionEvent) override {
        gains.emplace_back(amount, std::move(transactionEvent));
        General().SetGems(General().Gems() + amount);
    }
    // Spending is refused for each resource, and gains other than gems are ignored without a
    // record.
    bool SpendGems(int32_t, Event) override { return false; }
    void GainCoins(int32_t, Event) override {}
    bool SpendCoins(int32_t, Event) override { return false; }
    void GainEnergy(int32_t, Event) override {}
    bool SpendEnergy(int32_t, Event) override { return false; }
    void GainExperience(int32_t, Event) override {}
    void GainResource(std::string_view, int32_t, Event) override {}
    void ChangePlayerResource(std::string_view, int32_t, Event) override {}
    // Creates the general save on first use, so a test can start from an empty player save. After
    // that check the option holds a value, and the nullptr fallback below is not reached.
    GameSave::GeneralSave& General() {
        if (!save_->GeneralSave().HasValue()) {
            save_->SetGeneralSave(std::make_shared<GameSave::GeneralSave>());
        }
        return *save_->GeneralSave().GetOrElse(nullptr);
    }
    std::vector<std::pair<int32_t, Event>> gains;

private:
    std::shared_ptr<GameSave::PlayerSave> save_;
};

// Records just the opening and closing of a product, in one common list so that their order can be
// checked. Shop and purchase events are accepted and dropped.
class ShopAnalytics final : public Shop::IShopAnalyticsController {
public:
    void SendOpenShopUIAction(const std::string&, const Text&) override {}
    void SendCloseShopUIAction(const std::string&, const Text&) override {}
    void SendOpenProductUIAction(const std::string& context, const std::string& productId,
                                 const std::string& category) override {
        // The parts are joined by single spaces: context "ctx", product "vault_offer" and category
        // "cat" give "open ctx vault_offer cat".
        calls.push_back("open " + context + " " + productId + " " + category);
    }
    void SendCloseProductUIAction(const std::string& context, const std::string& productId,
                                  const std::string& category) override {
        calls.push_back("close " + context + " " + productId + " " + category);
    }
    void SendStartPurchaseAction(const std::string&, const std::string&, const std::string&) override {}
    void SendSuccessPurchaseAction(const std::string&, const std::string&, const std::string&) override {}
    void SendFailPurchaseAction(const std::string&, const std::string&, const std::string&,
                                const Text&) override {}
    std::vector<std::string> calls;
};

// Each purchase waits for the test's answer.
class Shop final : public Quillmoor::Shop::IShopController {
public:
    [[nodiscard]] Platform::Async::Task<Quillmoor::Shop::ShopPurchaseResult> MakePurchase(
        std::shared_ptr<Quillmoor::Shop::ShopDataVariables> unit,
        Platform::Async::CancellationToken) override {
        bought.push_back(unit);
        // A completion source can be completed once, so each purchase gets a new one. `pending`
        // belongs to the latest purchase; a test has to answer one before the next starts, or it
        // loses its hold on the earlier task. The cancellation token is not observed here, which
        // is why TearDown() cancels this source itself.
        pending = Platform::Async::TaskCompletionSource<Quillmoor::Shop::ShopPurchaseResult>();
        return pending.GetTask();
    }
    // This lookup and the two after it find nothing, so code under test sees a shop without
    // catalogues or sections.
    [[nodiscard]] Tarnwick::Common::Option<CatalogConfig> GetShopCatalogForSection(
        const Quillmoor::Shop::IShopSectionConfig&) const override {
        return {};
    }
    [[nodiscard]] Tarnwick::Common::Option<SectionConfig> GetShopSectionForCatalog(
        const Quillmoor::Shop::IShopCatalogConfig&) const override {
        return {};
    }
    [[nodiscard]] Tarnwick::Common::Option<SectionConfig> GetShopSectionConfig(
        std::string_view) const override {
        return {};
    }
    std::vector<std::shared_ptr<Quillmoor::Shop::ShopDataVariables>> bought;
    Platform::Async::TaskCompletionSource<Quillmoor::Shop::ShopPurchaseResult> pending;
};

// Keeps its handlers weakly, as the game's event bus does.
class Merges final : public VaultController::MergeReceiver {
public:
    void Register(std::shared_ptr<Gameplay::IItemMergeEventHandler> handler) override {
        // Only a weak reference stays, so registering does not keep the controller alive. A test
        // has to lock an entry before calling it and gets null once the handler is gone.
        handlers.push_back(std::move(handler));
    }
    std::vector<std::weak_ptr<Gameplay::IItemMergeEventHandler>> handlers;
};

// The vault's unit "vault_offer" (store product "vault_offer") at "$2.99".
class ShopUnits final : public Quillmoor::Shop::ShopAggregate {
public:
    // Fills in the one unit this aggregate knows. The fields stay writable through `unit`, so a
    // test can change the offer later.
    ShopUnits() {
        unit->shopDataName = "vault_offer";
        unit->productId = std::string("vault_offer");
        unit->CurrencyCode = std::string("RC");
    }
    [[nodiscard]] UnitPtr GetShopUnitData(std::string_view unitId) const override {
        // Each hit returns the same shared object, so purchases can be compared with `unit` by
        // pointer. Any other id gives null.
        return unitId == unit->shopDataName ? unit : nullptr;
    }
    [[nodiscard]] std::string GetLocalizedCost(const Quillmoor::Shop::ShopDataVariables&) const override {
        return "$2.99";
    }
    std::shared_ptr<Quillmoor::Shop::ShopDataVariables> unit =
        std::make_shared<Quillmoor::Shop::ShopDataVariables>();
};

// Collections asked for; the badge leaves idle when the test says so.
class CollectGems final : public IVaultCollectGemsUIController {
public:
    // One requested collection: the total before it and the gems added, so {10, 10} stands for a
    // step from 10 to 20.
    struct Play {
        int32_t before;
        int32_t amount;
    };
    void PlayGemCollection(int32_t totalAmountBefore, int32_t collectedAmount, Platform::Engine::Vector2,
                           Platform::DateTime, std::shared_ptr<IVaultPopupController>) override {
        // Returns at once without an animation. The position, time and popup controller passed in
        // are not kept.
        plays.push_back({totalAmountBefore, collectedAmount});
    }
    [[nodiscard]] Platform::Async::Task<> WaitWhileGemCollectionUIIdles(
        Platform::Async::CancellationToken) override {
        // The task stays open until LeaveIdle() or TearDown(). Waits begun in the same idle phase
        // share one source and end together; the token is not observed.
        return idle.GetTask();
    }
    void LeaveIdle() {
        // Those waiting now hold the old source's task, so it is completed before being replaced.
        // The new source makes the next wait block again; without it, later waits would return at
        // once.
        idle.TrySetResult();
        idle = Platform::Async::TaskCompletionSource<>();
    }
    std::vector<Play> plays;
    Platform::Async::TaskCompletionSource<> idle;
};

// Owns the controller and its fakes. Each test gets a new fixture object, so saves, lists and
// clock start afresh.
class VaultControllerFixture : public Platform::Testing::EngineFixture {
protected:
    static constexpr const char* Product = "vault_offer";

    void SetUp() override {
        EngineFixture::SetUp();
        // The bus is installed and its purchase signal declared before Make(), which resolves the
        // bus for the controller.
        signals = Platform::Di::Container::Create();
        signals->Install<Platform::Di::SignalBusInstaller>();
        signals->DeclareSignal<IAP::OnIAPPurchaseCompletedSignal>();
        // Set before the controller is built, so that it does not see another time while it
        // initialises.
        clock->SetUtcNow(Start);
        Make();
    }
    // What the game context's end does: the token cancelled, and with it every screen and wait.
    void TearDown() override {
        // The controller is disposed while its fakes and the engine still exist. The check covers
        // a test that has already released it, or a SetUp() that failed early.
        if (controller) {
            controller->Dispose();
        }
        lifetime.Cancel();
        // One pass may not be enough: a cancelled wait can resume code that opens another screen
        // or starts another purchase. Each round cancels what is open at that moment, then runs
        // two frames for the continuations. The TrySet calls accept sources that are already
        // completed.
        for (int round = 0; round < 3; ++round) {
            collect->idle.TrySetCanceled();
            shop->pending.TrySetCanceled();
            for (const auto& request : uiRoots->shown) {
                static_cast<Tarnwick::UI::IUIHandle&>(*request.handle).Cancel();
            }
            RunFrames(2);
        }
        // The requests go before the controller so that their handles are released, and the engine
        // is torn down last because the steps above still run frames.
        uiRoots->shown.clear();
        controller.reset();
        EngineFixture::TearDown();
    }

    void Make() {
        // Wires the controller to the fixture's own objects, so a test can go on changing the
        // config, save, level and clock through the members. A further call replaces the
        // controller but keeps the fakes and the save, so the new one starts from the state left
        // by the old.
        controller = std::make_shared<VaultController>(
            std::make_shared<const VaultController::ConfigOption>(
                std::shared_ptr<const IVaultConfig>(config)),
            collect, std::make_shared<VaultAnalyticsController>(analytics), shopAnalytics, flow, clock, saves,
            level, uiRoots, std::make_shared<Haptics>(), audio, resources,
            std::make_shared<Transaction::TransactionEventFactory>(), shop, merges, badges, units,
            std::make_shared<Platform::Async::CancellationToken>(lifetime.Token()),
            signals->Resolve<Platform::Di::SignalBus>());
        // Runs once make_shared has returned, when the controller is already owned by a shared
        // pointer.
        controller->Initialize();
    }

    // Calls the idle handler directly, without going through `flow`. The task is returned so that
    // a test can run frames, answer popups and check when the phase ends.
    Platform::Async::Task<> Idle() { return controller->Handle(lifetime.Token()); }
    void Merge(int times = 1) {
        for (int i = 0; i < times; ++i) {
            // The item is null and the position fixed. No frames run between the merges, so
            // Merge(3) delivers three in a row, and each has to finish without waiting.
            auto merged = controller->Handle(nullptr, Platform::Engine::Vector2(100, 200), lifetime.Token());
            EXPECT_TRUE(merged.IsCompleted()) << "a merge returns at once";
        }
    }
    [[nodiscard]] std::shared_ptr<VaultSave> Vault() const {
        // Null while the save has no vault. Otherwise it is the live object, through which a test
        // reads what the commands have written.
        return saves->save->VaultSave().GetOrElse(nullptr);
    }
    // A running vault started now.
    std::shared_ptr<VaultSave> Running(int32_t gems, bool popupSeen = true) {
        // Places the vault straight into the save, replacing any earlier one, without a command or
        // an analytics event; the lists and counters therefore show just what happens afterwards.
        // No end is set. By default the popup counts as seen; pass false to test its first
        // showing.
        auto vault = std::make_shared<VaultSave>();
        vault->SetStartTime(clock->CurrentUtc());
        vault->SetCollectedAmount(gems);
        vault->SetHasSeenVaultPopup(popupSeen);
        saves->save->SetVaultSave(vault);
        return vault;
    }
    // Names of the vault events in the order sent; events of other types are left out.
    [[nodiscard]] std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& sent : analytics->EventsOf<IVaultAnalyticsEvent>()) {
            names.push_back(sent->EventID());
        }
        return names;
    }
    [[nodiscard]] std::vector<std::string> Contexts() const {
        std::vector<std::string> contexts;
        for (const auto& sent : analytics->EventsOf<IVaultAnalyticsEvent>()) {
            const auto parameters = sent->Parameters();
            // Events without a context are skipped, so the list can be shorter than EventNames().
            // An event with context "map_badge" and action "open" becomes "map_badge open".
            if (parameters.contains("context")) {
                contexts.push_back(parameters["context"].get<std::string>() + " " +
                                   parameters["action"].get<std::string>());
            }
        }
        return contexts;
    }

    const Platform::DateTime Start{2026, 12, 1, 9, 0, 0, 0, Platform::DateTimeKind::Utc};
    // Held as the mutable type, while the controller gets the same object as a const interface.
    std::shared_ptr<VaultConfig> config = TestVaultConfig();
    std::shared_ptr<CollectGems> collect = std::make_shared<CollectGems>();
    std::shared_ptr<Quillmoor::Testing::RecordingAnalytics> analytics =
        std::make_shared<Quillmoor::Testing::RecordingAnalytics>();
    std::shared_ptr<ShopAnalytics> shopAnalytics = std::make_shared<ShopAnalytics>();
    std::shared_ptr<Flow> flow = std::make_shared<Flow>();
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> clock =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    std::shared_ptr<Saves> saves = std::make_shared<Saves>();
    std::shared_ptr<Level> level = std::make_shared<Level>();
    std::shared_ptr<UIRoots> uiRoots = std::make_shared<UIRoots>();
    std::shared_ptr<Audio> audio = std::make_shared<Audio>();
    // Has to stay below `saves`: members are initialised in order of declaration, and this one
    // reads saves->save.
    std::shared_ptr<Resources> resources = std::make_shared<Resources>(saves->save);
    std::shared_ptr<Shop> shop = std::make_shared<Shop>();
    std::shared_ptr<Merges> merges = std::make_shared<Merges>();
    std::shared_ptr<UI::Badges::BadgeController> badges = std::make_shared<UI::Badges::BadgeController>();
    std::shared_ptr<ShopUnits> units = std::make_shared<ShopUnits>();
    std::shared_ptr<Platform::Di::Container> signals;
    // Its token goes to the controller and to each Idle() and Merge() call, so one Cancel()
    // reaches them all. A cancelled source stays cancelled, so a test that cancels early cannot
    // start new waits with it.
    Platform::Async::CancellationTokenSource lifetime;
    // Declared last and so destroyed first, while the fakes it uses still exist.
    std::shared_ptr<VaultController> controller;
};

}  // namespace Tarnwick::Quillmoor::Vault::Testing
