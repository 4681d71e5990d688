/*
 * Reads a table of item ids and sprite addresses and hands out the sprites, loading each on
 * demand. Load copies the JSON rows into the catalog, and the first query turns them into a hash
 * map that later queries share. Resolve and ResolveAsync keep their load handles in one table
 * keyed by address, so ids that name the same address share one load. TryResolve and SpriteForView
 * build on Resolve, while HasItemID consults only the map and loads nothing.
 */
#include "Quillmoor/Items/ItemSpriteCatalog.h"

#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Assets/AssetLoader.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Json/ClassContract.h"
#include "Platform/Json/JsonSerializer.h"
#include "Quillmoor/Root/RootContext.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"

namespace Tarnwick::Quillmoor::Items {

namespace {

// One row as read from the JSON. Load moves it into a public Entry, which therefore needs no
// contract of its own.
struct EntryRecord {
    std::string ItemID;
    std::string SpriteReference;
    static const Platform::Json::ClassContract<EntryRecord>& JsonContract() {
        static const auto contract = Platform::Json::ClassContract<EntryRecord>()
                                         .Field("ItemID", &EntryRecord::ItemID)
                                         .Field("SpriteReference", &EntryRecord::SpriteReference);
        return contract;
    }
};

struct CatalogRecord {
    std::vector<EntryRecord> ItemIDToSpriteAddressMap;
    static const Platform::Json::ClassContract<CatalogRecord>& JsonContract() {
        static const auto contract = Platform::Json::ClassContract<CatalogRecord>().Field(
            "ItemIDToSpriteAddressMap", &CatalogRecord::ItemIDToSpriteAddressMap);
        return contract;
    }
};

}  // namespace

std::shared_ptr<ItemSpriteCatalog> ItemSpriteCatalog::Load(std::string_view resourcePath) {
    // Done before anything is read, so the sprite addresses are served even when the table is
    // missing or unreadable.
    RegisterSpriteAssets();
    auto catalog = std::make_shared<ItemSpriteCatalog>();
    const auto text = Platform::Engine::Resources::LoadText(resourcePath);
    if (!text) {
        TWDebug::LogError("The item sprite catalog " + std::string(resourcePath) + " is missing");
        // An empty catalog rather than null: callers can query it as usual, and every id is simply
        // unknown.
        return catalog;
    }
    auto read = Platform::Json::FromJson<CatalogRecord>(*text);
    if (!read.Ok()) {
        TWDebug::LogError("The item sprite catalog " + std::string(resourcePath) +
                          " could not be read: " + read.Error().ToString());
        return catalog;
    }
    for (EntryRecord& record : read.Value().ItemIDToSpriteAddressMap) {
        catalog->ItemIDToSpriteAddressMap.push_back(
            {std::move(record.ItemID), std::move(record.SpriteReference)});
    }
    return catalog;
}

void ItemSpriteCatalog::RegisterSpriteAssets() {
    Platform::Assets::AssetCatalog::RegisterAssetFamily<Platform::Ui::Sprite>(
        SpriteAddressPrefix, [](std::string_view key) {
            // The sprite table draws any key (a generated tile where it has no art).
            return std::const_pointer_cast<Platform::Ui::Sprite>(
                Platform::Ui::Sprite::Create(std::string(key)));
        });
}

std::shared_ptr<ItemSpriteCatalog> ItemSpriteCatalog::OfGameContext() {
    const auto container = Root::RootContext::Container();
    if (!container) {
        return nullptr;
    }
    return container->TryResolveId<ItemSpriteCatalog>(
        Quillmoor::UI::SpriteCatalogInstaller::ItemSpriteCatalog);
}

const ItemSpriteCatalog::Lookup& ItemSpriteCatalog::GetLookup() {
    // The map is built once, so changes to ItemIDToSpriteAddressMap after the first query are not
    // seen. The returned reference outlives the temporary pointer from Match because lookupCache
    // shares ownership of the map.
    return *lookupCache.Match([](const std::shared_ptr<const Lookup>& built) { return built; },
                              [this] {
                                  auto built = std::make_shared<Lookup>();
                                  for (const Entry& entry : ItemIDToSpriteAddressMap) {
                                      if (!built->emplace(entry.ItemID, entry.SpriteReference).second) {
                                          // One bad row must not cost every item its picture.
                                          TWDebug::LogError("The item sprite catalog lists '" + entry.ItemID +
                                                            "' twice; the first entry is used");
                                      }
                                  }
                                  std::shared_ptr<const Lookup> result = std::move(built);
                                  lookupCache = result;
                                  return result;
                              });
}

// The pointer leads into the cached map, which is not rebuilt, so it stays valid for the catalog's
// life.
const std::string* ItemSpriteCatalog::ReferenceOf(const std::string& itemID) {
    const Lookup& lookup = GetLookup();
    const auto it = lookup.find(itemID);
    return it == lookup.end() ? nullptr : &it->second;
}

// Does not wait: a load still running reads as none, and Result is asked for only once the load is
// done.
ItemSpriteCatalog::SpriteOption ItemSpriteCatalog::ResultOf(const SpriteLoad& load) {
    if (!load.IsDone()) {
        return SpriteOption::None();
    }
    return Platform::Ui::SpritePtr(load.Result());
}

ItemSpriteCatalog::SpriteOption ItemSpriteCatalog::Resolve(const std::string& itemID) {
    const std::string* reference = ReferenceOf(itemID);
    if (reference == nullptr) {
        return SpriteOption::None();
    }
    // An earlier request for this address, blocking or not, has left its handle here. Handles are
    // not erased, so a load that gave no sprite is not tried again.
    if (const auto started = loads_.find(*reference); started != loads_.end()) {
        return ResultOf(started->second);
    }
    // The reference stays valid through the wait even if other loads are added, because inserting
    // into an unordered_map does not move its elements.
    const SpriteLoad& load =
        loads_
            .emplace(*reference,
                     Platform::Assets::AssetLoader::LoadAssetAsync<Platform::Ui::Sprite>(*reference))
            .first->second;
    load.WaitForCompletion();
    return ResultOf(load);
}

// The id is taken by value so that the coroutine owns it and does not depend on the caller's
// string across a suspension.
Platform::Async::Task<ItemSpriteCatalog::SpriteOption> ItemSpriteCatalog::ResolveAsync(std::string itemID) {
    const std::string* reference = ReferenceOf(itemID);
    if (reference == nullptr) {
        co_return SpriteOption::None();
    }
    if (const auto started = loads_.find(*reference); started != loads_.end()) {
        co_return ResultOf(started->second);
    }
    const SpriteLoad load = Platform::Assets::AssetLoader::LoadAssetAsync<Platform::Ui::Sprite>(*reference);
    // Stored before the wait, so a request made meanwhile finds this handle instead of starting a
    // second load. After the co_await only the local copy is used, not the catalog's table.
    loads_.emplace(*reference, load);
    co_await load;
    co_return ResultOf(load);
}

// Overwrites sprite in every case, with null on failure. False covers an unknown id as well as a
// load still in progress.
bool ItemSpriteCatalog::TryResolve(const std::string& itemID, Platform::Ui::SpritePtr& sprite) {
    sprite = Resolve(itemID).GetOrElse(nullptr);
    return sprite != nullptr;
}

Platform::Ui::SpritePtr ItemSpriteCatalog::SpriteForView(const std::string& itemID) {
    Platform::Ui::SpritePtr sprite = Resolve(itemID).GetOrElse(nullptr);
    // A content fault, said once rather than on every redraw of every cell.
    if (!sprite && warned_.insert(itemID).second) {
        TWDebug::LogWarning("The item sprite catalog has no picture for '" + itemID + "'");
    }
    return sprite;
}

// True means that the id is listed, not that its sprite has loaded or can be loaded.
bool ItemSpriteCatalog::HasItemID(const std::string& itemID) {
    return ReferenceOf(itemID) != nullptr;
}

}  // namespace Tarnwick::Quillmoor::Items
