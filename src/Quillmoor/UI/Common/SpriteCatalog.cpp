/*
 * Keeps sprites in an ordered list and answers key queries from a separate hash lookup built from
 * that list. Load turns JSON into entries and hands them to Create, which fills the list and then
 * has OnEnable build the lookup; ToJson goes the other way. Resolve, TryResolve and TryGetValue
 * read the lookup, while Keys, ContainsKey, CopyTo and the other list queries read the list. Set,
 * Remove, Clear and the pair form of Add change the list alone, so the two can disagree.
 */
#include "Quillmoor/UI/Common/SpriteCatalog.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "Common/Logging/TWDebug.h"
#include "Common/Utility/NotSupportedException.h"
#include "Platform/Core/AsciiCase.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Json/ClassContract.h"
#include "Platform/Json/JsonSerializer.h"

namespace Tarnwick::Quillmoor::UI {

namespace {

using Platform::Ui::SpritePtr;

// The catalog as content stores it: sprites by their keys in the sprite table.
struct EntryRecord {
    std::string Key;
    std::string Sprite;
    static const Platform::Json::ClassContract<EntryRecord>& JsonContract() {
        // A function-local static: the contract is built on the first call and shared by later
        // ones.
        static const auto contract = Platform::Json::ClassContract<EntryRecord>()
                                         .Field("Key", &EntryRecord::Key)
                                         .Field("Sprite", &EntryRecord::Sprite);
        return contract;
    }
};

struct CatalogRecord {
    std::vector<EntryRecord> Catalog;
    std::optional<std::string> Fallback;
    static const Platform::Json::ClassContract<CatalogRecord>& JsonContract() {
        static const auto contract = Platform::Json::ClassContract<CatalogRecord>()
                                         .Field("Catalog", &CatalogRecord::Catalog)
                                         .Field("Fallback", &CatalogRecord::Fallback);
        return contract;
    }
};

// An empty key means no sprite and gives null without calling Create. ToJson writes a null sprite
// as an empty string, so an entry without a sprite survives a round trip.
SpritePtr SpriteFromKey(const std::string& key) {
    return key.empty() ? nullptr : Platform::Ui::Sprite::Create(key);
}

}  // namespace

std::shared_ptr<SpriteCatalog> SpriteCatalog::Create(std::vector<Entry> entries, SpritePtr fallback) {
    auto catalog = std::make_shared<SpriteCatalog>();
    catalog->Catalog = std::move(entries);
    catalog->Fallback = std::move(fallback);
    // Has to follow the filling of the list: an earlier build would copy nothing yet mark the
    // lookup as built, and EnsureLookup would then not build it again.
    catalog->OnEnable();
    return catalog;
}

std::shared_ptr<SpriteCatalog> SpriteCatalog::Load(std::string_view resourcePath) {
    const auto text = Platform::Engine::Resources::LoadText(resourcePath);
    if (!text) {
        TWDebug::LogError("The sprite catalog " + std::string(resourcePath) + " is missing");
        // Failure still gives an enabled, empty catalog rather than null, so callers can query the
        // result without a null check.
        return Create();
    }
    auto read = Platform::Json::FromJson<CatalogRecord>(*text);
    if (!read.Ok()) {
        TWDebug::LogError("The sprite catalog " + std::string(resourcePath) +
                          " could not be read: " + read.Error().ToString());
        return Create();
    }
    std::vector<Entry> entries;
    entries.reserve(read.Value().Catalog.size());
    for (const EntryRecord& record : read.Value().Catalog) {
        entries.push_back({record.Key, SpriteFromKey(record.Sprite)});
    }
    return Create(std::move(entries), SpriteFromKey(read.Value().Fallback.value_or("")));
}

std::string SpriteCatalog::ToJson() const {
    CatalogRecord record;
    for (const Entry& entry : Catalog) {
        record.Catalog.push_back({entry.Key, entry.Sprite ? entry.Sprite->Key() : std::string()});
    }
    if (Fallback) {
        record.Fallback = Fallback->Key();
    }
    Platform::Json::JsonSettings settings;
    settings.formatting = Platform::Json::Formatting::Indented;
    return Platform::Json::ToJson(record, settings);
}

// Two passes, so that the lower-case forms are written last and win over exact spellings. With
// "gold" = A followed by "Gold" = B, the first pass stores both; the second writes "gold" = A,
// then "gold" = B, so both spellings find B. "GOLD" finds nothing.
void SpriteCatalog::OnEnable() {
    lookupBuilt_ = true;
    for (const Entry& entry : Catalog) {
        lookup_[entry.Key] = entry.Sprite;
    }
    for (const Entry& entry : Catalog) {
        lookup_[Platform::ToLowerAscii(entry.Key)] = entry.Sprite;
    }
}

void SpriteCatalog::EnsureLookup() {
    // Covers a catalog whose list was filled directly and never enabled. Once built, later list
    // changes are not noticed here.
    if (!lookupBuilt_) {
        OnEnable();
    }
}

SpritePtr SpriteCatalog::Resolve(const std::string& key) {
    EnsureLookup();
    // A hit returns the entry's sprite even when that is null; the fallback and the log message
    // are for missing keys only.
    if (const auto it = lookup_.find(key); it != lookup_.end()) {
        return it->second;
    }
    const std::string message = "Catalog doesn't contain an entry with key " + key;
    if (Fallback) {
        TWDebug::LogWarning(message);
    } else {
        TWDebug::LogError(message);
    }
    return Fallback;
}

// The match ignores case but the entry takes the new spelling: setting "gold" where the list has
// "Gold" renames that entry and keeps its position.
void SpriteCatalog::Set(const std::string& key, SpritePtr sprite) {
    const auto it = std::find_if(Catalog.begin(), Catalog.end(), [&](const Entry& entry) {
        return Platform::EqualsIgnoreAsciiCase(entry.Key, key);
    });
    if (it != Catalog.end()) {
        *it = Entry{key, std::move(sprite)};
    } else {
        Catalog.push_back({key, std::move(sprite)});
    }
}

bool SpriteCatalog::TryResolve(const std::string& key, SpritePtr& sprite) {
    // Assigned first, so that a miss leaves the fallback in place.
    sprite = Fallback;
    EnsureLookup();
    if (const auto it = lookup_.find(key); it != lookup_.end()) {
        sprite = it->second;
        return true;
    }
    return false;
}

// Being const, it cannot build the lookup: until something else has built it, every non-empty key
// misses.
bool SpriteCatalog::TryGetValue(const std::string& key, SpritePtr& sprite) const {
    if (key.empty()) {
        sprite = Fallback;
        return false;
    }
    if (const auto it = lookup_.find(key); it != lookup_.end()) {
        sprite = it->second;
        return true;
    }
    sprite = nullptr;
    return false;
}

std::vector<std::string> SpriteCatalog::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(Catalog.size());
    for (const Entry& entry : Catalog) {
        keys.push_back(entry.Key);
    }
    return keys;
}

std::vector<SpritePtr> SpriteCatalog::Values() const {
    std::vector<SpritePtr> values;
    values.reserve(Catalog.size());
    for (const Entry& entry : Catalog) {
        values.push_back(entry.Sprite);
    }
    return values;
}

bool SpriteCatalog::ContainsKey(std::string_view key) const {
    return std::any_of(Catalog.begin(), Catalog.end(), [&](const Entry& entry) { return entry.Key == key; });
}

bool SpriteCatalog::Contains(const KeyValuePair& pair) const {
    return ContainsKey(pair.first);
}

void SpriteCatalog::Add(std::string key, SpritePtr sprite) {
    Catalog.push_back({std::move(key), std::move(sprite)});
    // The new entry is last in the list, so the rebuild also gives it the lower-case form of its
    // key.
    OnEnable();
}

void SpriteCatalog::Add(const KeyValuePair& pair) {
    Catalog.push_back({pair.first, pair.second});
}

bool SpriteCatalog::Remove(std::string_view key) {
    const auto it =
        std::find_if(Catalog.begin(), Catalog.end(), [&](const Entry& entry) { return entry.Key == key; });
    if (it == Catalog.end()) {
        return false;
    }
    Catalog.erase(it);
    return true;
}

bool SpriteCatalog::Remove(const KeyValuePair& /*pair*/) {
    throw Common::NotSupportedException();
}

void SpriteCatalog::Clear() {
    Catalog.clear();
}

void SpriteCatalog::CopyTo(std::span<KeyValuePair> array, int arrayIndex) const {
    // The sign is tested first, because a negative index cast to std::size_t would become huge.
    // Three entries from index 2 need an array of at least 5; with 4 the call throws before the
    // first write, so the array stays as it was.
    if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) + Catalog.size() > array.size()) {
        throw std::out_of_range("The catalog's entries do not fit into the array from the given index");
    }
    std::size_t target = static_cast<std::size_t>(arrayIndex);
    for (const Entry& entry : Catalog) {
        array[target++] = KeyValuePair(entry.Key, entry.Sprite);
    }
}

std::vector<SpriteCatalog::KeyValuePair> SpriteCatalog::GetEnumerator() const {
    std::vector<KeyValuePair> pairs;
    pairs.reserve(Catalog.size());
    for (const Entry& entry : Catalog) {
        pairs.emplace_back(entry.Key, entry.Sprite);
    }
    return pairs;
}

}  // namespace Tarnwick::Quillmoor::UI
