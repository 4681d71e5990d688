#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Assets/OperationHandle.h"
#include "Platform/Async/Task.h"
#include "Platform/Ui/Sprite.h"

namespace Tarnwick::Quillmoor::Items {

// Item pictures by item id (the definition's ID, so the Type for a chain entry of level -1). Each id
// names the asset address of its sprite; a sprite is loaded on its first request and kept for the
// catalog's life. Ids are compared exactly. Main thread only.
class ItemSpriteCatalog {
public:
    // Where the asset store serves item sprites: "ItemSprites/<sprite key of the sprite table>".
    static constexpr char SpriteAddressPrefix[] = "ItemSprites/";

    struct Entry {
        std::string ItemID;
        std::string SpriteReference;
        [[nodiscard]] const std::string& GetItemID() const { return ItemID; }
        [[nodiscard]] const std::string& GetSpriteReference() const { return SpriteReference; }
    };
    using SpriteOption = Tarnwick::Common::Option<Platform::Ui::SpritePtr>;

    // In list order; an id listed twice keeps its first entry.
    std::vector<Entry> ItemIDToSpriteAddressMap;

    // The build resource at `resourcePath` (JSON: "ItemIDToSpriteAddressMap" of {"ItemID",
    // "SpriteReference"}). A missing or unreadable file gives an empty catalog and one error naming the path.
    [[nodiscard]] static std::shared_ptr<ItemSpriteCatalog> Load(std::string_view resourcePath);
    // Lets the asset store serve the item sprite addresses; done by Load, harmless to repeat.
    static void RegisterSpriteAssets();
    // The game context's catalog (bound under "ItemSpriteCatalog"); null outside a game context.
    [[nodiscard]] static std::shared_ptr<ItemSpriteCatalog> OfGameContext();

    // The sprite at once: none for an id it lacks, and none while an earlier asynchronous load of the same
    // sprite is still running. A first request loads the sprite before it returns.
    [[nodiscard]] SpriteOption Resolve(const std::string& itemID);
    // The same without blocking: a first request waits for its load over the next frames.
    [[nodiscard]] Platform::Async::Task<SpriteOption> ResolveAsync(std::string itemID);
    bool TryResolve(const std::string& itemID, Platform::Ui::SpritePtr& sprite);
    // For views that draw an item: Resolve's sprite, or null with one warning per id that has none.
    [[nodiscard]] Platform::Ui::SpritePtr SpriteForView(const std::string& itemID);
    [[nodiscard]] bool HasItemID(const std::string& itemID);

private:
    using Lookup = std::unordered_map<std::string, std::string>;
    using SpriteLoad = Platform::Assets::OperationHandle<std::shared_ptr<Platform::Ui::Sprite>>;

    // The id map, built on first use.
    [[nodiscard]] const Lookup& GetLookup();
    // The id's sprite reference, or null.
    [[nodiscard]] const std::string* ReferenceOf(const std::string& itemID);
    [[nodiscard]] static SpriteOption ResultOf(const SpriteLoad& load);

    Tarnwick::Common::Option<std::shared_ptr<const Lookup>> lookupCache;
    std::unordered_map<std::string, SpriteLoad> loads_;
    std::unordered_set<std::string> warned_;
};

}  // namespace Tarnwick::Quillmoor::Items
