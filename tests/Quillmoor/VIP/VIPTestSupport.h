/*
 * Fakes that let VIP tests run without the real pass, energy, backpack and resource controllers.
 * The pass fake writes its runs into a shared PlayerSave and mirrors them in reactive properties,
 * so code under test can read either one. Energy and backpack grants last as long as the handle
 * returned for them, and disposing of it takes the amount back. The public fields are both the
 * inputs a test sets and the records it checks afterwards.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Reactive/ReactiveProperty.h"
#include "Quillmoor/Backpack/IBackpackController.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/VIPSave.h"
#include "Quillmoor/PlayerResources/IEnergyController.h"
#include "Quillmoor/PlayerResources/IResourceController.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Transaction/ITransactionEvent.h"
#include "Quillmoor/VIP/IVIPController.h"
#include "Quillmoor/VIP/Save/VIPConfig.h"
#include "Quillmoor/VIP/VIPConfigExtensions.h"
#include "Quillmoor/VIP/VIPPassPurchasedArgs.h"
#include "Support/FakeTimeController.h"

namespace Tarnwick::Quillmoor::VIP::Testing {

// The pass as the tests drive it: the flags are fields, a run lives in the save document, and NewRun,
// Extend and End play what the real controller does when a purchase or the expiry comes.
class FakeVIPController final : public IVIPController {
public:
    // The save and the clock are shared with the test, so a change made there through its own
    // pointers is seen here at the next call.
    FakeVIPController(std::shared_ptr<GameSave::PlayerSave> save,
                      std::shared_ptr<Quillmoor::Testing::FakeTimeController> clock)
        : save_(std::move(save)), clock_(std::move(clock)) {}

    void Initialize() override {}
    [[nodiscard]] bool IsFeatureEnabled() const override { return enabled; }
    [[nodiscard]] bool IsFeatureUnlocked() const override { return unlocked; }
    [[nodiscard]] bool IsPurchaseAllowed() const override { return purchaseAllowed; }
    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<ConfigOption>& ActiveConfig()
        const override {
        return activeConfig;
    }
    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<bool>& IsVIPPassActive()
        const override {
        return active;
    }
    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<
        Tarnwick::Common::Option<Platform::DateTime>>&
    VIPPassExpiryTime() const override {
        return expiry;
    }
    // Reads the save on each call and gives none while it has no VIP sub-save. Unlike Vip(), it
    // does not create one.
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const IReadOnlyVIPSave>> VIPSave() const override {
        const auto vip = save_->VIPSave().GetOrElse(nullptr);
        if (!vip) {
            return {};
        }
        return std::shared_ptr<const IReadOnlyVIPSave>(vip);
    }
    // Answers with the next of `answers` (success when none is left); a success grants the pass.
    [[nodiscard]] Platform::Async::Task<Shop::ShopPurchaseResult> PurchaseVIP(
        std::shared_ptr<Shop::ShopDataVariables> unit, Platform::Async::CancellationToken /*ct*/) override {
        // Recorded before the answer is chosen, so failed purchases are listed too. A null unit is
        // listed as an empty name.
        bought.push_back(unit ? unit->shopDataName : "");
        Shop::ShopPurchaseResult answer = Shop::ShopPurchaseResult::Success;
        // Answers are used up from the front: with one failure queued, the first call fails and
        // the second succeeds.
        if (!answers.empty()) {
            answer = answers.front();
            answers.erase(answers.begin());
        }
        if (answer == Shop::ShopPurchaseResult::Success) {
            // The active flag decides, not the clock. A test that moves the time past the expiry
            // has to call End() before a purchase starts a new run.
            if (active.Value()) {
                Extend();
            } else {
                NewRun();
            }
        }
        // The task is already complete, so the save, the properties and the event have all changed
        // by the time the caller gets it. The cancellation token is not looked at.
        return Platform::Async::Task<Shop::ShopPurchaseResult>::FromResult(answer);
    }
    [[nodiscard]] PurchasedEvent& VIPPassPurchased() override { return purchased; }

    // A run of the table's duration with the table saved as its settings. It starts a tick before now, as
    // a purchase's news comes just after the purchase.
    void NewRun() {
        const Platform::DateTime now = clock_->CurrentUtc() - Platform::TimeSpan::FromTicks(1);
        // The sub-save is filled before any property changes, so a subscriber that reads the save
        // when notified finds the new run there.
        auto vip = Vip();
        vip->SetStartTime(now);
        vip->SetExpiryTime(now + VIPConfigExtensions::GetDuration(table));
        vip->SetActiveConfig(VIPConfigExtensions::ToVIPConfig(table));
        activeConfig.SetValue(table);
        // Set after the settings, so whoever reacts to the pass becoming active reads the settings
        // of this run. The expiry follows, so during this notification the property still holds
        // its earlier value, while the save has the new one.
        active.SetValue(true);
        expiry.SetValue(vip->ExpiryTime());
        // Comes last, when save and properties agree. The argument is true for a new run and false
        // for an extension.
        purchased.Invoke(*this, VIPPassPurchasedArgs(true));
    }
    // Adds the table's duration to the stored expiry, so time left is kept: with 2 days left and a
    // duration of 7, the pass then has 9. Start time, saved settings and the active flag stay as
    // they are.
    void Extend() {
        auto vip = Vip();
        // Without a stored expiry the extension counts from the current time.
        vip->SetExpiryTime(vip->ExpiryTime().GetOrElse(clock_->CurrentUtc()) +
                           VIPConfigExtensions::GetDuration(table));
        expiry.SetValue(vip->ExpiryTime());
        purchased.Invoke(*this, VIPPassPurchasedArgs(false));
    }
    // The expiry came: the pass stops, the settings in force are the table again.
    void End() {
        // The save and the expiry property keep the old run, so a test can still read when it
        // ended.
        active.SetValue(false);
        activeConfig.SetValue(table);
    }
    // A save with a run that started `ago` and lasts `length`, as a start-up reads it.
    void Saved(Platform::TimeSpan ago, Platform::TimeSpan length) {
        // A run begun 8 days ago with a length of 7 days expired yesterday, so it loads as
        // inactive; begun 6 days ago it has a day left and is active.
        const Platform::DateTime start = clock_->CurrentUtc() - ago;
        auto vip = Vip();
        vip->SetStartTime(start);
        vip->SetExpiryTime(start + length);
        vip->SetActiveConfig(VIPConfigExtensions::ToVIPConfig(table));
        // No purchase event is raised in this method, as loading a run is not buying one.
        expiry.SetValue(vip->ExpiryTime());
        // Strictly less, so a run whose expiry is exactly now is already over.
        active.SetValue(clock_->CurrentUtc() < start + length);
        activeConfig.SetValue(table);
    }
    // Creates the sub-save at first use. Changes made through the result go straight into the
    // document, without a command or a save request.
    std::shared_ptr<VIP::VIPSave> Vip() {
        if (!save_->VIPSave().HasValue()) {
            save_->SetVIPSave(std::make_shared<VIP::VIPSave>());
        }
        return save_->VIPSave().GetOrElse(nullptr);
    }

    bool enabled = true;
    bool unlocked = true;
    bool purchaseAllowed = true;
    ConfigOption table;  // none: the defaults
    // Results for the coming purchases, in order; PurchaseVIP removes each one as it uses it.
    std::vector<Shop::ShopPurchaseResult> answers;
    std::vector<std::string> bought;
    Platform::Reactive::ReactiveProperty<ConfigOption> activeConfig;
    Platform::Reactive::ReactiveProperty<bool> active{false};
    Platform::Reactive::ReactiveProperty<Tarnwick::Common::Option<Platform::DateTime>> expiry;
    PurchasedEvent purchased;

private:
    std::shared_ptr<GameSave::PlayerSave> save_;
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> clock_;
};

// A handle that runs its release once.
class Release final : public Platform::IDisposable {
public:
    explicit Release(std::function<void()> release) : release_(std::move(release)) {}
    // Dropping the handle releases it as well, so a test need not call Dispose.
    ~Release() override { Dispose(); }
    Release(const Release&) = delete;
    Release& operator=(const Release&) = delete;
    void Dispose() override {
        // The function is taken out of the member before it runs, so a second Dispose, the
        // destructor after a Dispose, or a call from within the release finds nothing left to do.
        if (auto release = std::exchange(release_, nullptr)) {
            release();
        }
    }

private:
    std::function<void()> release_;
};

// Energy with a saved maximum and live increments, as the real controller counts them.
class FakeEnergy final : public PlayerResources::IEnergyController {
public:
    [[nodiscard]] Tarnwick::Common::Option<Platform::TimeSpan> GetTimeWhenEnergyIsFull() const override {
        return {};
    }
    // Measured against the raised maximum: energy of 120 is full at 100, but no longer once an
    // increment of 50 makes it 150.
    [[nodiscard]] bool HasMaxEnergy() const override { return energy >= GetMaxEnergy(); }
    [[nodiscard]] int32_t GetEnergy() const override { return energy; }
    [[nodiscard]] int32_t GetMaxEnergy() const override { return savedMax + increments; }
    [[nodiscard]] bool IsEnergyRecharging() const override { return false; }
    [[nodiscard]] int32_t GetEstimatedEnergyAt(Platform::DateTime) const override { return energy; }
    // Raises the maximum and leaves the energy itself alone. Several increments add up, and each
    // handle takes back its own amount.
    [[nodiscard]] std::unique_ptr<Platform::IDisposable> RegisterMaxEnergyIncrement(int32_t amount) override {
        increments += amount;
        ++registrations;
        // The handle keeps a plain pointer to this fake, so the fake has to outlive it.
        return std::make_unique<Release>([this, amount] { increments -= amount; });
    }
    int32_t energy = 10;
    int32_t savedMax = 100;
    int32_t increments = 0;
    // Counts calls and does not go down on release, so it shows whether an increment was
    // registered again.
    int registrations = 0;
};

// Slots other features grant, by kind, for as long as their handles live.
class FakeBackpack final : public Backpack::IBackpackController {
public:
    [[nodiscard]] bool IsOpen() const override { return false; }
    [[nodiscard]] bool HasRoom() const override { return true; }
    [[nodiscard]] bool TryToRemoveItemFromBackpack(const Record&) override { return false; }
    [[nodiscard]] bool TryAddItemToBackpack(std::shared_ptr<Board::ItemDataVariables>) override {
        return false;
    }
    [[nodiscard]] int32_t GetCurrentSlotCost() const override { return 0; }
    [[nodiscard]] Platform::Async::Task<bool> RunBuySlotFlow(Platform::Async::CancellationToken) override {
        return Platform::Async::Task<bool>::FromResult(false);
    }
    [[nodiscard]] std::vector<Record> GetBackpackItems() const override { return {}; }
    [[nodiscard]] std::vector<Backpack::BackpackTileStatus> GetBackpackSlots() const override {
        // Basic slots come first and VIP slots after them: with 4 granted there are 10 entries,
        // the last 4 of them VIP; once the handle is released, 6 are left.
        std::vector<Backpack::BackpackTileStatus> slots(basic, Backpack::BackpackTileStatus::Basic);
        slots.insert(slots.end(), vip, Backpack::BackpackTileStatus::VIP);
        return slots;
    }
    [[nodiscard]] Platform::Async::Task<> OpenBackpack(Platform::Async::CancellationToken) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    [[nodiscard]] int32_t GetAmountOfUnlockableBasicSlots() const override { return 0; }
    [[nodiscard]] std::unique_ptr<Platform::IDisposable> RegisterBackpackSlotsIncrement(
        int32_t amount, Backpack::BackpackTileStatus status) override {
        // Other kinds are counted but add no slot. The caller still gets a handle it can dispose
        // of, which does nothing.
        if (status != Backpack::BackpackTileStatus::VIP) {
            ++otherKinds;
            return std::make_unique<Release>([] {});
        }
        vip += amount;
        ++registrations;
        // As with energy, the handle points back at this fake and must not outlive it.
        return std::make_unique<Release>([this, amount] { vip -= amount; });
    }
    int32_t basic = 6;
    int32_t vip = 0;
    int registrations = 0;
    int otherKinds = 0;
};

// Gains with their transactions; gems and energy land in `gems` and `energy`.
class FakeResources final : public PlayerResources::IResourceController {
public:
    // One gain as it was asked for; reason is the user action of the transaction event.
    struct Gain {
        std::string code;
        int32_t amount;
        std::string reason;
    };
    void GainGems(int32_t amount, Event transactionEvent) override {
        gems += amount;
        gains.push_back({"HC", amount, Reason(transactionEvent)});
    }
    bool SpendGems(int32_t, Event) override { return false; }
    void GainCoins(int32_t, Event) override {}
    bool SpendCoins(int32_t, Event) override { return false; }
    void GainEnergy(int32_t amount, Event transactionEvent) override {
        // The energy fake is optional: without it the gain is still recorded below. The amount is
        // added in full, even past the maximum.
        if (energy) {
            energy->energy += amount;
        }
        gains.push_back({"EN", amount, Reason(transactionEvent)});
    }
    bool SpendEnergy(int32_t, Event) override { return false; }
    void GainExperience(int32_t, Event) override {}
    void GainResource(std::string_view, int32_t, Event) override {}
    void ChangePlayerResource(std::string_view, int32_t, Event) override {}

    int32_t gems = 100;
    // Set by a test that wants gains to show up in the same energy object the code under test
    // reads.
    std::shared_ptr<FakeEnergy> energy;
    std::vector<Gain> gains;

private:
    // A missing event gives an empty reason, so the gain can be recorded all the same.
    static std::string Reason(const Event& event) { return event ? event->UserAction() : ""; }
};

}  // namespace Tarnwick::Quillmoor::VIP::Testing
