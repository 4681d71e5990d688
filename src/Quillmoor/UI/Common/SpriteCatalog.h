#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Platform/Ui/Sprite.h"
#include "Quillmoor/UI/Common/ICatalog.h"

namespace Tarnwick::Quillmoor::UI {

// Sprites by key (resource codes, language codes, shop ids...) with a fallback for keys it lacks. A key
// resolves when spelled exactly as an entry's key or as its all-lower-case form (ASCII); for the lower-case
// form the last entry in list order wins. The entry list is the content; the lookup mirrors it as of its
// last build (enabling the catalog, or Add of a key and sprite), and a build never drops a key.
class SpriteCatalog : public ICatalog<std::string, Platform::Ui::SpritePtr> {
public:
    struct Entry {
        std::string Key;
        Platform::Ui::SpritePtr Sprite;
    };
    using KeyValuePair = std::pair<std::string, Platform::Ui::SpritePtr>;

    // In list order; the order decides which entry a lower-case key finds.
    std::vector<Entry> Catalog;
    Platform::Ui::SpritePtr Fallback;

    // A catalog as the asset system makes one: filled, then enabled.
    [[nodiscard]] static std::shared_ptr<SpriteCatalog> Create(std::vector<Entry> entries = {},
                                                               Platform::Ui::SpritePtr fallback = nullptr);
    // The build resource at `resourcePath` (JSON: "Catalog" of {"Key", "Sprite"} with sprite keys, and a
    // "Fallback" sprite key). A missing or unreadable file gives an empty catalog without fallback and one
    // error naming the path.
    [[nodiscard]] static std::shared_ptr<SpriteCatalog> Load(std::string_view resourcePath);

    virtual ~SpriteCatalog() = default;

    // The entries in list order as key and sprite key, and the fallback's sprite key (null when none), in
    // the form Load reads.
    [[nodiscard]] std::string ToJson() const;

    // Builds the lookup, as enabling the asset does.
    void OnEnable();

    // The key's sprite; otherwise the fallback, with a warning (an error when there is no fallback).
    [[nodiscard]] Platform::Ui::SpritePtr Resolve(const std::string& key) override;
    [[nodiscard]] Platform::Ui::SpritePtr operator[](const std::string& key) { return Resolve(key); }
    // The indexer's write: replaces the first entry whose key matches ignoring case, or appends one. The
    // lookup keeps what it had.
    void Set(const std::string& key, Platform::Ui::SpritePtr sprite);
    // The key's sprite and true, or false with the fallback. Logs nothing.
    bool TryResolve(const std::string& key, Platform::Ui::SpritePtr& sprite);
    // Asks the lookup as it is: an empty key gives false with the fallback, a key it lacks false with none.
    bool TryGetValue(const std::string& key, Platform::Ui::SpritePtr& sprite) const;

    [[nodiscard]] std::vector<std::string> Keys() const;
    [[nodiscard]] std::vector<Platform::Ui::SpritePtr> Values() const;
    // Exact spelling only.
    [[nodiscard]] bool ContainsKey(std::string_view key) const;
    // The pair's key, exactly; the sprite is not compared.
    [[nodiscard]] bool Contains(const KeyValuePair& pair) const;
    // Appends and rebuilds the lookup.
    void Add(std::string key, Platform::Ui::SpritePtr sprite);
    // Appends; the lookup keeps what it had.
    void Add(const KeyValuePair& pair);
    // The first entry with exactly this key; the lookup keeps what it had.
    bool Remove(std::string_view key);
    // Not supported: throws Common::NotSupportedException.
    [[noreturn]] bool Remove(const KeyValuePair& pair);
    // Empties the list; the lookup keeps what it had.
    void Clear();
    [[nodiscard]] int Count() const { return static_cast<int>(Catalog.size()); }
    [[nodiscard]] bool IsReadOnly() const { return false; }
    // The entries as pairs in list order from `arrayIndex` on; std::out_of_range when they do not fit.
    void CopyTo(std::span<KeyValuePair> array, int arrayIndex) const;
    // The entries as pairs in list order (a copy: later changes to the list do not show in it).
    [[nodiscard]] std::vector<KeyValuePair> GetEnumerator() const;

private:
    void EnsureLookup();

    bool lookupBuilt_ = false;
    std::unordered_map<std::string, Platform::Ui::SpritePtr> lookup_;
};

}  // namespace Tarnwick::Quillmoor::UI
