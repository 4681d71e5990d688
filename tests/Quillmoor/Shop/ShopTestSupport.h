/*
 * Builds an in-memory shop for tests out of fakes, small helpers that make rows, sections and
 * units, and a world object that wires them into the real shop classes. A test changes the world's
 * input fields and calls Build(), which makes the config, factory, aggregate and sections
 * controller anew from those fields. The live model is the exception: it is made once and kept, so
 * sections placed in it outlast later builds. The item list, the clock and the save are shared by
 * pointer between the world and the objects it builds. Two further helpers put global state in
 * place while they live, the localization source and the log handler, and undo it in their
 * destructors.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/Random.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Localization/LanguageSource.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Services/Store/LocalStore.h"
#include "Quillmoor/Board/ItemPriceDefinition.h"
#include "Quillmoor/GameSave/Commands/IGameSaveCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/IAP/IAPController.h"
#include "Quillmoor/IAP/IAPProductAggregate.h"
#include "Quillmoor/IAP/IIAPAnalyticsController.h"
#include "Quillmoor/Items/IItemAggregate.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/Localization/LocalizationAggregate.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopCatalogConfig.h"
#include "Quillmoor/Shop/ShopConfig.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Shop/ShopDefinition.h"
#include "Quillmoor/Shop/ShopDefinitionFactory.h"
#include "Quillmoor/Shop/ShopModel.h"
#include "Quillmoor/Shop/ShopSection.h"
#include "Quillmoor/Shop/ShopSectionConfig.h"
#include "Quillmoor/Shop/ShopSectionsController.h"
#include "Support/EngineFixture.h"
#include "Support/FakeTimeController.h"
#include "Support/MemorySaveController.h"
#include "Support/NullItemAggregate.h"

namespace Tarnwick::Quillmoor::Shop::Testing {

using ItemPtr = std::shared_ptr<Gameplay::Data::ItemData>;

// The id doubles as the name, and the sell price is taken from the level. Item("Tool2", "Tool", 2,
// 40) therefore sells for 2, has a flash price of 40 and a flash gem price of 0.
inline ItemPtr Item(const std::string& id, const std::string& type, int32_t level, int32_t flashPrice = 0,
                    int32_t flashGems = 0) {
    auto item = std::make_shared<Gameplay::Data::ItemData>();
    item->Identifier = id;
    item->SetName(id);
    item->SetType(type);
    item->SetLevel(level);
    item->FlashSalePrice = flashPrice;
    item->FlashSalePriceGems = flashGems;
    item->SellPrice = level;
    return item;
}

// The item questions the shop asks, answered from a list of definitions.
class FakeItems final : public Quillmoor::Testing::NullItemAggregate {
public:
    // Read afresh on every query, so an item pushed here is visible to this fake at once.
    // ItemSettingsAggregate gets its own list of the same pointers and learns of a new item only
    // through ShopWorld::Build().
    std::vector<ItemPtr> items;

    // The first item with the id wins, so a duplicate later in the list is never reached. An
    // unknown id gives a default-made definition, not an error.
    [[nodiscard]] Board::ItemPriceDefinition GetItemPriceDefinition(std::string_view itemId) const override {
        for (const auto& item : items) {
            if (item->GetId() == itemId) {
                return {item->GetId(), item->SellPrice, item->FlashSalePrice, item->FlashSalePriceGems, 0, 0};
            }
        }
        return {};
    }
    // One item must match on both counts: a spawner of another type, or a plain item of this type,
    // does not make the answer true. An empty list gives false.
    [[nodiscard]] bool IsItemTypeSpawnerFragment(std::string_view type) const override {
        return std::any_of(items.begin(), items.end(),
                           [&](const ItemPtr& item) { return item->Type() == type && item->IsSpawner(); });
    }
    // Filters the list, then draws one of the survivors. Both level bounds are inclusive, so
    // levels 2 to 2 still finds a level 2 item. The undiscovered and task flags are ignored. An
    // absent toAvoid excludes nothing, and an absent itemsOnFlashSale accepts items whether or not
    // they are on sale.
    [[nodiscard]] ItemDataPtr GetRandomItemData(int32_t minLevel, int32_t maxLevel,
                                                bool /*allowUndiscovered*/, bool /*helpsTask*/,
                                                bool allowSpawners, bool allowChests,
                                                const std::optional<std::vector<std::string>>& toAvoid,
                                                bool allowCollectibles,
                                                std::optional<bool> itemsOnFlashSale) const override {
        std::vector<ItemPtr> eligible;
        for (const auto& item : items) {
            const bool avoided =
                toAvoid && std::find(toAvoid->begin(), toAvoid->end(), item->GetId()) != toAvoid->end();
            if (item->Level() >= minLevel && item->Level() <= maxLevel && !avoided &&
                (allowSpawners || !item->IsSpawner()) && (allowChests || !item->IsChest()) &&
                (allowCollectibles || !item->Collectable) &&
                (!itemsOnFlashSale || item->IsAvailableOnFlashSale == *itemsOnFlashSale)) {
                eligible.push_back(item);
            }
        }
        // Counts the request even when nothing was eligible and null is returned; the generator
        // itself advances only when there is something to choose from.
        ++randomDraws;
        return eligible.empty() ? nullptr : eligible[random.Next(static_cast<int>(eligible.size()))];
    }

    // The fixed seed makes the draws repeat from run to run for the same items and calls. Both
    // members are mutable because the draw happens in a const method.
    mutable Platform::Random random{7};
    mutable int randomDraws = 0;
};

using Tarnwick::Quillmoor::Testing::MemorySaveController;

class SilentPurchaseAnalytics final : public IAP::IIAPAnalyticsController {
public:
    // Keeps the reported values in call order and sends them nowhere.
    void SendIAPSuccess(float value) override { sent.push_back(value); }
    std::vector<float> sent;
};

class FakePlayerLevel final : public PlayerLevel::IPlayerLevelAggregate {
public:
    [[nodiscard]] int32_t PlayerLevel() const override { return level; }
    [[nodiscard]] int32_t PlayerExperience() const override { return 0; }
    // Tests set this directly; every holder of the fake reads the new level on its next call.
    int32_t level = 1;
};

// A term table for the shop's texts, in place while it lives.
class ShopTerms {
public:
    // The source is filled before it is registered, so lookups never meet it half loaded. Tool2 is
    // the one item given a name term here; the world's other items have none.
    ShopTerms() {
        source_->ImportCsv(
            "Key,Type,Desc,English [en]\n"
            "General/Buy,Text,,Buy\n"
            "Popups/Shop/Free,Text,,Free\n"
            "Popups/Shop/Items/Coins100,Text,,Handful of Coins\n"
            "Items/Tool/Tool2/Name,Text,,Hammer\n");
        Platform::Localization::LocalizationManager::AddSource(source_);
    }
    // Takes out the very source the constructor added, which leaves sources registered by others
    // in place.
    ~ShopTerms() { Platform::Localization::LocalizationManager::RemoveSource(source_); }
    // A copy would share the source pointer, and the first of the two to be destroyed would
    // withdraw the terms from the other.
    ShopTerms(const ShopTerms&) = delete;
    ShopTerms& operator=(const ShopTerms&) = delete;

private:
    std::shared_ptr<Platform::Localization::LanguageSource> source_ =
        std::make_shared<Platform::Localization::LanguageSource>();
};

// Every log line while it lives.
class ScopedLogs {
public:
    // The current handler is saved before the capture replaces it, so the destructor can put it
    // back. With nested instances the inner one must end first, or the outer one's restore would
    // be overwritten.
    ScopedLogs() : previous_(Platform::Engine::Debug::GetLogHandler()) {
        Platform::Engine::Debug::SetLogHandler(capture_);
    }
    ~ScopedLogs() { Platform::Engine::Debug::SetLogHandler(previous_); }
    ScopedLogs(const ScopedLogs&) = delete;
    ScopedLogs& operator=(const ScopedLogs&) = delete;

    // TWDebug's errors arrive as exceptions.
    [[nodiscard]] int Errors(std::string_view text = {}) const {
        // Both log types are summed, so a message counts whichever of the two ways it was
        // reported.
        return capture_->Count(Platform::Engine::LogType::Exception, text) +
               capture_->Count(Platform::Engine::LogType::Error, text);
    }
    [[nodiscard]] int Warnings(std::string_view text = {}) const {
        return capture_->Count(Platform::Engine::LogType::Warning, text);
    }

private:
    std::shared_ptr<Platform::Testing::LogCapture> capture_ =
        std::make_shared<Platform::Testing::LogCapture>();
    std::shared_ptr<Platform::Engine::IEngineLogHandler> previous_;
};

// Sets the two identifying fields; price, ad and tag stay at their defaults until the test sets
// them on the returned row.
inline ShopData Row(const std::string& id, const std::string& category) {
    ShopData row;
    row.SetIdentifier(id);
    row.SetCategory(category);
    return row;
}

inline std::shared_ptr<ShopSectionConfig> SectionRow(const std::string& id) {
    auto config = std::make_shared<ShopSectionConfig>();
    config->SetIdentifier(id);
    return config;
}

// An empty code becomes an absent option instead of an option holding an empty string, so code
// that asks whether a currency is set sees none.
inline std::shared_ptr<ShopDataVariables> Unit(const std::string& name, const std::string& code,
                                               float amount) {
    auto unit = std::make_shared<ShopDataVariables>();
    unit->shopDataName = name;
    unit->CurrencyCode =
        code.empty() ? Tarnwick::Common::Option<std::string>() : Tarnwick::Common::Option<std::string>(code);
    unit->CurrencyAmount = amount;
    return unit;
}

// Everything the shop reads, real where the class is small and in memory otherwise. Set the fields, then
// call Build() (again after changing them).
class ShopWorld {
public:
    // The items and the clock are set before Build(), since the objects made there are constructed
    // from them. Cleaning2 is the one starting item with a flash gem price, 3 beside its price of
    // 45.
    ShopWorld() {
        items->items = {Item("Tool1", "Tool", 1, 12), Item("Tool2", "Tool", 2, 40),
                        Item("Cleaning2", "Cleaning", 2, 45, 3), Item("Plant1", "Plant", 1, 10)};
        // A fixed noon leaves exactly 12 hours to the next UTC midnight, which keeps expected
        // countdowns stable.
        time->SetUtcNow(Platform::DateTime(2025, 3, 10, 12, 0, 0, 0, Platform::DateTimeKind::Utc));
        Build();
    }

    // Replaces every built object except the model, so a pointer copied from the world earlier
    // still refers to the old set. Whoever passes these objects on must do so after the last
    // Build().
    void Build() {
        std::vector<std::shared_ptr<Gameplay::Data::ItemData>> definitions(items->items.begin(),
                                                                           items->items.end());
        itemSettings = std::make_shared<Items::ItemSettingsAggregate>(definitions);
        config = std::make_shared<ShopConfig>(rows);
        factory = std::make_shared<ShopDefinitionFactory>(itemSettings, items, time, 42);
        // Keeping the first model preserves the sections that tests have added; making a new one
        // on each build would silently drop them.
        if (!model) {
            model = std::make_shared<ShopModel>(factory->CreateShopDefinition());
        }
        // The bundles pointer is null unless the test assigns it beforehand.
        shop = std::make_shared<ShopAggregate>(
            ShopAggregate::Dependencies{items, products, model, itemSettings, bundles, localization, saves,
                                        time, store, adConfigs, config});
        // With withTables off, both tables stay default-made, which is a different input from
        // tables assigned from empty lists.
        ShopSectionTable sectionTable;
        ShopCatalogTable catalogTable;
        if (withTables) {
            // The range constructor converts each pointer to its const interface; the config
            // objects themselves are shared with the fields, not cloned.
            sectionTable =
                std::vector<std::shared_ptr<const IShopSectionConfig>>(sections.begin(), sections.end());
            catalogTable =
                std::vector<std::shared_ptr<const IShopCatalogConfig>>(catalogs.begin(), catalogs.end());
        }
        sectionsController = std::make_shared<ShopSectionsController>(sectionTable, catalogTable, time, level,
                                                                      factory, config);
    }

    // A live section holding these units.
    std::shared_ptr<ShopSection> AddSection(const std::string& id,
                                            std::vector<std::shared_ptr<ShopDataVariables>> units) {
        // The section's config is created here and is not added to `sections`, so it exists in the
        // live model but not in the config table. It goes to the end of the list without sorting.
        auto section = std::make_shared<ShopSection>(SectionRow(id), time->CurrentUtc());
        section->Units() = std::move(units);
        model->Definition()->Sections().push_back(section);
        return section;
    }

    // A store that is never answered: these tests run no frames.
    std::shared_ptr<IAP::IAPController> MakeStore() {
        // Runs as the initializer of `store`, before the constructor body, and uses the container,
        // the local store and the saves. The signal bus has to be installed before it is resolved
        // two lines further on.
        container->Install<Platform::Di::SignalBusInstaller>();
        return std::make_shared<IAP::IAPController>(
            container->Resolve<Platform::Di::SignalBus>(), std::make_shared<SilentPurchaseAnalytics>(),
            std::make_shared<ShopConfig>(std::vector<ShopData>()), localStore, nullptr, saves,
            Platform::Di::Lazy<IAP::IIAPSucceedController>(),
            Platform::Di::Lazy<IAP::IAPProductContentResolver>());
    }

    // Declared first and so destroyed last: the texts stay registered while the other members are
    // torn down.
    ShopTerms terms;
    std::shared_ptr<FakeItems> items = std::make_shared<FakeItems>();
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> time =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
    std::shared_ptr<Platform::Services::Store::LocalStore> localStore =
        std::make_shared<Platform::Services::Store::LocalStore>(
            Platform::Services::Store::LocalStore::Options{});
    std::shared_ptr<MemorySaveController> saves = std::make_shared<MemorySaveController>();
    // Must stay below the container, localStore and saves, because members are initialized in
    // declaration order and MakeStore() reads all three.
    std::shared_ptr<IAP::IAPController> store = MakeStore();
    std::shared_ptr<IAP::IAPProductAggregate> products = std::make_shared<IAP::IAPProductAggregate>(store);
    std::shared_ptr<Localization::LocalizationAggregate> localization =
        std::make_shared<Localization::LocalizationAggregate>();
    std::shared_ptr<FakePlayerLevel> level = std::make_shared<FakePlayerLevel>();
    std::shared_ptr<Bundle::IBundleControllerReadOnly> bundles;
    Advertisement::AdConfigTable adConfigs;
    // From here to withTables are inputs that a test may change; they take effect at the next
    // Build().
    std::vector<ShopData> rows;
    std::vector<std::shared_ptr<ShopSectionConfig>> sections;
    std::vector<std::shared_ptr<ShopCatalogConfig>> catalogs;
    bool withTables = true;

    // From here on are the results of Build(), filled for the first time by the constructor.
    std::shared_ptr<Items::ItemSettingsAggregate> itemSettings;
    std::shared_ptr<ShopConfig> config;
    std::shared_ptr<ShopDefinitionFactory> factory;
    std::shared_ptr<ShopModel> model;
    std::shared_ptr<ShopAggregate> shop;
    std::shared_ptr<ShopSectionsController> sectionsController;
};

}  // namespace Tarnwick::Quillmoor::Shop::Testing
