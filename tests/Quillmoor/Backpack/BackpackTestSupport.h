/*
 * Supplies the fixture and the fakes shared by the backpack tests. The fakes stand in for the
 * services the controller calls: some record their calls, others give an answer that a test can
 * set. The coin offer and the coin spender work on the same GeneralSave as the fixture, so a
 * refill by one is at once visible to the other and to the test. SetUp builds the saves first,
 * then the fakes that hold them, and the controller last.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Reactive/ReactiveProperty.h"
#include "Quillmoor/Audio/IAudioController.h"
#include "Quillmoor/Backpack/BackpackController.h"
#include "Quillmoor/Backpack/BackpackSave.h"
#include "Quillmoor/Backpack/BackpackSettings.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/GiftBoxSave.h"
#include "Quillmoor/Gameplay/Data/BackpackAttribute.h"
#include "Quillmoor/Items/IItemsAnalyticsController.h"
#include "Quillmoor/PlayerResources/INotEnoughCoinsController.h"
#include "Quillmoor/PlayerResources/IResourceController.h"
#include "Quillmoor/Transaction/ITransactionEvent.h"
#include "Quillmoor/Transaction/TransactionEventFactory.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/VIP/IVIPController.h"
#include "Support/BoardFixture.h"

namespace Tarnwick::Quillmoor::Backpack::Tests {

using SoundType = Gameplay::SoundDefinitions::SoundType;

// Keeps the item ids in call order, packed and unpacked apart, so a refused move shows as an empty
// list.
class RecordingItemsAnalytics final : public Items::IItemsAnalyticsController {
public:
    void SendBackpackPackAction(const std::string& itemID) override { packed.push_back(itemID); }
    void SendBackpackUnpackAction(const std::string& itemID) override { unpacked.push_back(itemID); }
    void SendItemStarLevelFeatureUnlocked() override {}
    std::vector<std::string> packed;
    std::vector<std::string> unpacked;
};

// The coins-for-gems offer: answers `result`; a refill puts the missing coins into the save.
class FakeCoinsOffer final : public PlayerResources::INotEnoughCoinsController {
public:
    explicit FakeCoinsOffer(std::shared_ptr<GameSave::GeneralSave> general) : general_(std::move(general)) {}
    Platform::Async::Task<PlayerResources::OutOfResourcesResult> ShowNotEnoughCoins(
        Platform::Async::CancellationToken /*ct*/, int32_t coinsMissingAmount) override {
        // Noted whatever the answer is. The refill is booked before the finished task is returned,
        // so the caller finds the new balance as soon as it goes on: 20 coins with 30 missing
        // become 50.
        asked.push_back(coinsMissingAmount);
        if (result == PlayerResources::OutOfResourcesResult::CoinsRefilledWithGems) {
            general_->SetCoins(general_->Coins() + coinsMissingAmount);
        }
        return Platform::Async::Task<PlayerResources::OutOfResourcesResult>::FromResult(result);
    }
    // Answers at once with a fixed result and touches neither the balance nor `asked`.
    Platform::Async::Task<PlayerResources::CoinsConversionResult> ShowNotEnoughCoinsWithDeferredConversion(
        Platform::Async::CancellationToken /*ct*/, int32_t /*coinsMissingAmount*/) override {
        return Platform::Async::Task<PlayerResources::CoinsConversionResult>::FromResult(
            PlayerResources::CoinsConversionResult(false, 0, 0));
    }
    void HandleConversion(const PlayerResources::CoinsConversionResult& /*result*/) override {}

    // Declines unless a test sets another answer.
    PlayerResources::OutOfResourcesResult result = PlayerResources::OutOfResourcesResult::StillNotEnoughCoins;
    std::vector<int32_t> asked;

private:
    std::shared_ptr<GameSave::GeneralSave> general_;
};

// Coins spent from the save's balance, refused when short; every spend's report kept.
class SaveCoins final : public PlayerResources::IResourceController {
public:
    explicit SaveCoins(std::shared_ptr<GameSave::GeneralSave> general) : general_(std::move(general)) {}
    void GainGems(int32_t /*amount*/, Event /*transactionEvent*/) override {}
    bool SpendGems(int32_t /*amount*/, Event /*transactionEvent*/) override { return false; }
    // Raises the balance but leaves no entry; only spends are recorded.
    void GainCoins(int32_t amount, Event /*transactionEvent*/) override {
        general_->SetCoins(general_->Coins() + amount);
    }
    // Compares before subtracting, so the balance cannot drop below zero through a spend larger
    // than it. An exact amount passes: 50 from 50 leaves 0. A refused spend changes nothing and is
    // not recorded. The event is kept with the amount so that a test can read its product id.
    bool SpendCoins(int32_t amount, Event transactionEvent) override {
        if (general_->Coins() < amount) {
            return false;
        }
        general_->SetCoins(general_->Coins() - amount);
        spends.emplace_back(amount, std::move(transactionEvent));
        return true;
    }
    void GainEnergy(int32_t /*amount*/, Event /*transactionEvent*/) override {}
    bool SpendEnergy(int32_t /*amount*/, Event /*transactionEvent*/) override { return false; }
    void GainExperience(int32_t /*amount*/, Event /*transactionEvent*/) override {}
    void GainResource(std::string_view /*id*/, int32_t /*amount*/, Event /*transactionEvent*/) override {}
    void ChangePlayerResource(std::string_view /*id*/, int32_t /*amount*/,
                              Event /*transactionEvent*/) override {}

    std::vector<std::pair<int32_t, Event>> spends;

private:
    std::shared_ptr<GameSave::GeneralSave> general_;
};

// A VIP pass a test switches on and off.
class FakeVIP final : public VIP::IVIPController {
public:
    using ExpiryTime = Tarnwick::Common::Option<Platform::DateTime>;
    [[nodiscard]] bool IsFeatureEnabled() const override { return true; }
    [[nodiscard]] bool IsFeatureUnlocked() const override { return true; }
    [[nodiscard]] bool IsPurchaseAllowed() const override { return false; }
    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<ConfigOption>& ActiveConfig()
        const override {
        return config;
    }
    // Hands out the property itself, so a later SetValue on `active` reaches whoever reads or
    // observes it.
    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<bool>& IsVIPPassActive()
        const override {
        return active;
    }
    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<ExpiryTime>& VIPPassExpiryTime()
        const override {
        return expiry;
    }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const VIP::IReadOnlyVIPSave>> VIPSave()
        const override {
        return {};
    }
    [[nodiscard]] Platform::Async::Task<Shop::ShopPurchaseResult> PurchaseVIP(
        std::shared_ptr<Shop::ShopDataVariables> /*unit*/,
        Platform::Async::CancellationToken /*ct*/) override {
        return Platform::Async::Task<Shop::ShopPurchaseResult>::FromResult(Shop::ShopPurchaseResult::Failure);
    }
    [[nodiscard]] PurchasedEvent& VIPPassPurchased() override { return purchased; }
    void Initialize() override {}

    Platform::Reactive::ReactiveProperty<ConfigOption> config;
    Platform::Reactive::ReactiveProperty<bool> active{false};
    // Independent of `active`: switching the pass on does not give it an expiry time.
    Platform::Reactive::ReactiveProperty<ExpiryTime> expiry{ExpiryTime::None()};
    PurchasedEvent purchased;
};

// Records each sound with its weight in the order played; muting has no effect on the record.
class RecordingAudio final : public Audio::IAudioController {
public:
    void PlaySound(SoundType type, float weight) override { played.emplace_back(type, weight); }
    void MuteSFX(bool /*isMuted*/) override {}
    [[nodiscard]] bool IsBackgroundMusicPlaying() const override { return false; }
    void MuteMusic(bool /*isMuted*/) override {}
    std::vector<std::pair<SoundType, float>> played;
};

// The real board with a backpack of 2 basic slots and 100 coins; the slot prices of the shipped game.
class BackpackFixture : public Platform::Testing::BoardFixture {
protected:
    // The order matters. The base comes first because the item definitions and the save controller
    // are its own. The general save must exist before the two coin fakes, which keep their own
    // shared pointer to it, and the controller is built last because it is given those fakes.
    void SetUp() override {
        BoardFixture::SetUp();
        Define("Tool1", "Tool", 1);
        Define("Tool2", "Tool", 2);
        Define("Tool3", "Tool", 3);
        // The enabled attribute is what sets this item apart from the tools defined above.
        Define("backpack1", "backpack", 1, [](ItemData& d) {
            d.BackpackAttribute = std::make_shared<Gameplay::Data::BackpackAttribute>();
            d.BackpackAttribute->SetIsEnabled(true);
        });
        general = std::make_shared<GameSave::GeneralSave>();
        general->SetCoins(100);
        saveController->Document().SetGeneralSave(general);
        backpack = std::make_shared<BackpackSave>();
        backpack->SetBackpackSize(2);
        saveController->Document().SetBackpackSave(backpack);
        // The position is the slot index: the two owned slots cost nothing, the first purchase
        // costs 50 and the last 400.
        settings->Slots = {{0, "SC"}, {0, "SC"}, {50, "SC"}, {100, "SC"}, {200, "SC"}, {400, "SC"}};
        coinsOffer = std::make_shared<FakeCoinsOffer>(general);
        coins = std::make_shared<SaveCoins>(general);
        MakeController(nullptr);
    }

    // Anew, showing its screen through `uiRoots` (none: it opens nothing).
    void MakeController(std::shared_ptr<Tarnwick::UI::IUIRootController> uiRoots) {
        // The saves and fakes are reused, so a new controller works on the same stored items and
        // its calls land in the same records. Slots registered with the former controller are not
        // carried over here.
        controller = std::make_shared<BackpackController>(
            saveController, analytics, settings, coinsOffer,
            std::make_shared<Transaction::TransactionEventFactory>(), coins, std::move(uiRoots),
            services.itemSettingsAggregate, audio, vip,
            Platform::Di::Lazy<Board::IItemManager>(SceneContainer(), "", &typeid(BackpackController)));
    }

    // Stored records in list order; "" is a free place.
    std::vector<std::shared_ptr<Board::ItemDataVariables>> Store(const std::vector<std::string>& ids) {
        // Appends to what is already stored and leaves the capacity alone, so a test can store
        // seven records with two slots. The returned pointers are the stored ones: changing a
        // record through them changes the save.
        std::vector<std::shared_ptr<Board::ItemDataVariables>> records;
        for (const auto& id : ids) {
            auto record = std::make_shared<Board::ItemDataVariables>();
            record->itemDataName = id;
            // Copied into the save before the pointer is moved into the result; the other way
            // round would store null.
            backpack->BackpackItems().push_back(record);
            records.push_back(std::move(record));
        }
        return records;
    }
    [[nodiscard]] std::vector<std::string> StoredIds() const {
        std::vector<std::string> ids;
        for (const auto& record : backpack->BackpackItems()) {
            // A record without a name reads the same as one with an empty name.
            ids.push_back(record->itemDataName.value_or(""));
        }
        return ids;
    }
    [[nodiscard]] std::vector<std::string> GiftIds() const {
        // A missing box gives an empty list, just like a box with nothing in it.
        const auto box = saveController->Document().GiftBoxSave().GetOrElse(nullptr);
        return box ? box->ItemIDs() : std::vector<std::string>{};
    }

    std::shared_ptr<GameSave::GeneralSave> general;
    std::shared_ptr<BackpackSave> backpack;
    // Created with the fixture object, before SetUp runs. GoogleTest makes a new fixture object
    // for each test, so the recordings start empty.
    std::shared_ptr<BackpackSettings> settings = std::make_shared<BackpackSettings>();
    std::shared_ptr<RecordingItemsAnalytics> analytics = std::make_shared<RecordingItemsAnalytics>();
    std::shared_ptr<FakeCoinsOffer> coinsOffer;
    std::shared_ptr<SaveCoins> coins;
    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
    std::shared_ptr<FakeVIP> vip = std::make_shared<FakeVIP>();
    std::shared_ptr<BackpackController> controller;
};

}  // namespace Tarnwick::Quillmoor::Backpack::Tests
