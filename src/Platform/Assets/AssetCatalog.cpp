/*
 * Keeps one process-wide table of assets, finds entries by address or label and counts the
 * references to each. Locate and Combine turn keys into entry ids; a key with no fitting entry may
 * get one on the spot from a build resource, a content file, a family prefix or the request's
 * fallback. Acquire then provides the asset and adds a reference, and ReleaseReference lets the
 * stored asset go with the last one. The AssetCatalog functions at the end are a thin front that
 * registers entries and adjusts the download settings of the same table.
 */
#include "Platform/Assets/AssetCatalog.h"

#include <algorithm>

#include "Platform/Assets/TextAsset.h"
#include "Platform/Assets/detail/Catalog.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Files.h"
#include "Platform/Engine/GameObject.h"

namespace Platform::Assets {
namespace detail {
namespace {

std::string_view WithoutTemplateExtension(std::string_view key) {
    if (key.ends_with(AssetCatalog::kTemplateExtension)) {
        key.remove_suffix(AssetCatalog::kTemplateExtension.size());
    }
    return key;
}

// No request accepts any kind. A typed request needs exactly the same type, so asking for a base
// class does not find an entry registered as a derived one.
bool Suits(const Entry& entry, const LoadRequest* request) {
    if (request == nullptr) {
        return true;
    }
    switch (request->kind) {
        case AssetKind::Template:
            return entry.kind == EntryKind::Template || entry.kind == EntryKind::ResourceTemplate;
        case AssetKind::Text:
            return entry.kind == EntryKind::Text || entry.kind == EntryKind::File ||
                   entry.kind == EntryKind::ResourceText;
        case AssetKind::Typed:
            return (entry.kind == EntryKind::Typed || entry.kind == EntryKind::ResourceAsset) &&
                   entry.type == request->type;
    }
    return false;
}

bool IsContentFile(std::string_view key) {
    const auto path = Engine::Files::StreamingAssetPath(key);
    // With an error code, a path that cannot be examined answers false instead of throwing.
    std::error_code error;
    return path && std::filesystem::is_regular_file(*path, error);
}

}  // namespace

// The template extension is ignored when comparing with the address, but a label must equal the
// key as given.
bool Entry::AnswersTo(std::string_view key) const {
    if (address == key || address == WithoutTemplateExtension(key)) {
        return true;
    }
    return std::find(labels.begin(), labels.end(), key) != labels.end();
}

Catalog& Catalog::Get() {
    static Catalog catalog;
    return catalog;
}

Entry& Catalog::Register(std::string address, EntryKind kind, std::type_index type, AssetInfo info) {
    // A known address keeps its entry, id and reference count; only the contents are replaced.
    // Assets already handed out live on with their holders, as those share ownership.
    Entry* entry = FindAddress(address);
    if (entry == nullptr) {
        entries_.push_back(std::make_unique<Entry>());
        entry = entries_.back().get();
        // The id is the entry's position in the table, so the first entry gets 0.
        entry->id = static_cast<int>(entries_.size()) - 1;
    } else if (entry->refs > 0) {
        Engine::Debug::LogWarning("The asset '" + address + "' is registered again while it is loaded");
    }
    entry->address = std::move(address);
    entry->kind = kind;
    entry->type = type;
    entry->labels = std::move(info.labels);
    entry->downloadBytes = std::max<int64_t>(info.downloadBytes, 0);
    entry->downloaded = false;
    // Whatever belonged to the earlier registration is dropped here, so callers must set the
    // factory or text after Register returns.
    entry->factory = nullptr;
    entry->text.clear();
    entry->asset.reset();
    return *entry;
}

// Matches the exact address only; labels and the template extension play no part.
Entry* Catalog::FindAddress(std::string_view address) {
    for (const auto& entry : entries_) {
        if (entry->address == address) {
            return entry.get();
        }
    }
    return nullptr;
}

// Adds an entry without looking for the address, unlike Register; Locate calls it only after
// finding no fitting entry.
Entry& Catalog::AddImplicit(std::string address, EntryKind kind, std::type_index type) {
    entries_.push_back(std::make_unique<Entry>());
    Entry& entry = *entries_.back();
    entry.id = static_cast<int>(entries_.size()) - 1;
    entry.address = std::move(address);
    entry.kind = kind;
    entry.type = type;
    return entry;
}

std::vector<int> Catalog::Locate(const std::string& key, const LoadRequest* request) {
    std::vector<int> found;
    // A label can match several entries, and their ids come out in table order. An entry added
    // implicitly by an earlier call is found here too.
    for (const auto& entry : entries_) {
        if (entry->AnswersTo(key) && Suits(*entry, request)) {
            found.push_back(entry->id);
        }
    }
    if (!found.empty()) {
        return found;
    }
    // Not listed: a build resource or a content file of that name.
    const std::string bare(WithoutTemplateExtension(key));
    const bool wantsTemplate = request == nullptr || request->kind == AssetKind::Template;
    const bool wantsText = request == nullptr || request->kind == AssetKind::Text;
    // The order of these branches decides when several sources know the key: template, content
    // file, text resource, family, fallback. Only the template lookup drops the extension. A text
    // request ends at the text resource, found or not, and a lookup without a request skips that
    // branch.
    if (wantsTemplate && Engine::Resources::HasTemplate(bare)) {
        found.push_back(AddImplicit(bare, EntryKind::ResourceTemplate, typeid(Engine::GameObject)).id);
    } else if (wantsText && IsContentFile(key)) {
        found.push_back(AddImplicit(key, EntryKind::File, typeid(TextAsset)).id);
    } else if (wantsText && request != nullptr) {
        if (auto text = Engine::Resources::LoadText(key)) {
            Entry& entry = AddImplicit(key, EntryKind::ResourceText, typeid(TextAsset));
            entry.text = std::move(*text);
            found.push_back(entry.id);
        }
    } else if (const Family* family = FamilyOf(key);
               family != nullptr &&
               (request == nullptr || (request->kind == AssetKind::Typed && request->type == family->type))) {
        Entry& entry = AddImplicit(key, EntryKind::Typed, family->type);
        // The factory and the rest of the key are copied into the entry, so it keeps working if
        // the family is replaced later. With the prefix "icon/", the key "icon/gold" passes
        // "gold".
        entry.factory = [factory = family->factory, name = key.substr(family->prefix.size())] {
            return factory(name);
        };
        found.push_back(entry.id);
    } else if (request != nullptr && request->kind == AssetKind::Typed && request->resourceFallback) {
        // This call only tells whether the asset exists and its result is dropped; Acquire calls
        // the fallback again through the entry's factory.
        if (request->resourceFallback(key)) {
            Entry& entry = AddImplicit(key, EntryKind::ResourceAsset, request->type);
            entry.factory = [fallback = request->resourceFallback, key] { return fallback(key); };
            found.push_back(entry.id);
        }
    }
    return found;
}

// If one key finds ids 1 and 2 and the next finds 2 and 3, Union gives 1, 2, 3, Intersection gives
// 2, and None and UseFirst give 1, 2. `unknown` must come in empty to receive the first key
// without assets.
std::vector<int> Catalog::Combine(const std::vector<std::string>& keys, MergeMode mode,
                                  const LoadRequest* request, std::string& unknown) {
    std::vector<int> combined;
    bool first = true;
    for (const std::string& key : keys) {
        const std::vector<int> ids = Locate(key, request);
        if (ids.empty() && unknown.empty()) {
            unknown = key;
        }
        switch (mode) {
            case MergeMode::None:
            case MergeMode::UseFirst:
                // Takes the first key that has assets, which need not be the first in the list.
                if (combined.empty()) {
                    combined = ids;
                }
                break;
            case MergeMode::Union:
                for (const int id : ids) {
                    if (std::find(combined.begin(), combined.end(), id) == combined.end()) {
                        combined.push_back(id);
                    }
                }
                break;
            case MergeMode::Intersection:
                // An empty result cannot stand for "first key" here: an intersection that has
                // become empty must stay empty and not be refilled by the next key.
                if (first) {
                    combined = ids;
                } else {
                    std::erase_if(combined,
                                  [&](int id) { return std::find(ids.begin(), ids.end(), id) == ids.end(); });
                }
                break;
        }
        first = false;
    }
    if (!combined.empty() && mode != MergeMode::Intersection) {
        unknown.clear();  // a key without assets is fine while another one has some
    }
    return combined;
}

// Adds no entries, unlike Locate. The text resource is loaded only when nothing before it matched,
// and the text is then dropped.
bool Catalog::Contains(std::string_view key) {
    for (const auto& entry : entries_) {
        if (entry->AnswersTo(key)) {
            return true;
        }
    }
    return FamilyOf(key) != nullptr || Engine::Resources::HasTemplate(WithoutTemplateExtension(key)) ||
           IsContentFile(key) || Engine::Resources::LoadText(key).has_value();
}

void Catalog::RegisterFamily(Family family) {
    // A family with the same prefix is replaced, and the new one goes to the end of the search
    // order.
    std::erase_if(families_, [&family](const Family& known) { return known.prefix == family.prefix; });
    families_.push_back(std::move(family));
}

const Catalog::Family* Catalog::FamilyOf(std::string_view key) const {
    for (const Family& family : families_) {
        // The key must be longer than the prefix, so the name is never empty. The earliest family
        // that fits wins, not the longest prefix: with "a/" registered before "a/b/", the key
        // "a/b/c" goes to "a/".
        if (key.size() > family.prefix.size() && key.starts_with(family.prefix)) {
            return &family;
        }
    }
    return nullptr;
}

// Returns an error message, or nullopt on success. The reference is counted only on success, so a
// failed call must not be paired with a release. Templates come back in `object`, everything else
// in `asset`.
std::optional<std::string> Catalog::Acquire(Entry& entry, const std::string* fileText,
                                            std::shared_ptr<void>& asset, Engine::GameObject*& object) {
    asset.reset();
    object = nullptr;
    switch (entry.kind) {
        case EntryKind::Typed:
        case EntryKind::ResourceAsset:
            // The factory runs only while no asset is stored, so later callers share the first
            // one's asset.
            if (!entry.asset && entry.factory) {
                entry.asset = entry.factory();
            }
            if (!entry.asset) {
                return "The asset '" + entry.address + "' could not be made";
            }
            asset = entry.asset;
            break;
        case EntryKind::Template:
        case EntryKind::ResourceTemplate:
            // Template objects are not stored in the entry; each call asks Resources for them.
            object = Engine::Resources::LoadTemplate(entry.address);
            if (object == nullptr) {
                return "The template '" + entry.address + "' could not be built";
            }
            break;
        case EntryKind::Text:
        case EntryKind::ResourceText:
            if (!entry.asset) {
                entry.asset = std::make_shared<TextAsset>(entry.address, entry.text);
            }
            asset = entry.asset;
            break;
        case EntryKind::File:
            if (!entry.asset) {
                std::string text;
                // A caller that has already read the file passes its text in; otherwise the file
                // is read during this call.
                if (fileText != nullptr) {
                    text = *fileText;
                } else {
                    Engine::FileReadResult read = Engine::Files::ReadStreamingAsset(entry.address);
                    if (!read) {
                        return "The content file '" + entry.address + "' could not be read: " + read.error;
                    }
                    text = std::move(read.text);
                }
                entry.asset = std::make_shared<TextAsset>(entry.address, std::move(text));
            }
            asset = entry.asset;
            break;
    }
    ++entry.refs;
    return std::nullopt;
}

void Catalog::ReleaseReference(int id) {
    Entry& entry = At(id);
    // A release without a matching reference is ignored, so the count never drops below zero here.
    if (entry.refs <= 0) {
        return;
    }
    if (--entry.refs == 0) {
        // The factory and text stay, so a later Acquire can make the asset again; a content file
        // is read anew.
        entry.asset.reset();
    }
}

// Each call uses up at most one planned failure. After FailNextDownloads with count 2, the first
// two calls for a matching entry fail and the third gets past this loop. The key may also be a
// label.
std::optional<std::string> Catalog::TakeDownloadFailure(const std::vector<int>& ids) {
    for (const int id : ids) {
        const Entry& entry = At(id);
        for (auto& [key, remaining] : failures) {
            if (remaining > 0 && entry.AnswersTo(key)) {
                --remaining;
                return "The download of '" + entry.address + "' failed";
            }
        }
    }
    if (offline) {
        for (const int id : ids) {
            // Being offline fails only entries that still need a download.
            if (At(id).NeedsDownload()) {
                return "The download of '" + At(id).address + "' failed: no connection";
            }
        }
    }
    return std::nullopt;
}

// Resets only the flags; stored assets and reference counts stay as they are.
void Catalog::ForgetDownloads() {
    for (const auto& entry : entries_) {
        entry->downloaded = false;
    }
}

// Ids and entry references obtained earlier are no longer valid after this, and numbering starts
// again at 0.
void Catalog::Clear() {
    entries_.clear();
    families_.clear();
    failures.clear();
    offline = false;
    downloadFrames = 3;
}

}  // namespace detail

void AssetCatalog::RegisterErased(std::string address, std::type_index type,
                                  std::function<std::shared_ptr<void>()> factory, AssetInfo info) {
    detail::Entry& entry =
        detail::Catalog::Get().Register(std::move(address), detail::EntryKind::Typed, type, std::move(info));
    entry.factory = std::move(factory);
}

void AssetCatalog::RegisterFamilyErased(std::string prefix, std::type_index type,
                                        std::function<std::shared_ptr<void>(std::string_view)> factory) {
    detail::Catalog::Get().RegisterFamily({std::move(prefix), type, std::move(factory)});
}

void AssetCatalog::RegisterTemplate(std::string address, Engine::Resources::TemplateBuilder builder,
                                    AssetInfo info) {
    // The address is needed twice, so only the second call may move it.
    Engine::Resources::RegisterTemplate(address, std::move(builder));
    detail::Catalog::Get().Register(std::move(address), detail::EntryKind::Template,
                                    typeid(Engine::GameObject), std::move(info));
}

void AssetCatalog::RegisterText(std::string address, std::string text, AssetInfo info) {
    detail::Entry& entry = detail::Catalog::Get().Register(std::move(address), detail::EntryKind::Text,
                                                           typeid(TextAsset), std::move(info));
    entry.text = std::move(text);
}

bool AssetCatalog::Contains(std::string_view key) {
    return detail::Catalog::Get().Contains(key);
}

// An unknown address counts as zero references, which also makes IsLoaded false for it.
int AssetCatalog::ReferenceCount(std::string_view address) {
    const detail::Entry* entry = detail::Catalog::Get().FindAddress(address);
    return entry != nullptr ? entry->refs : 0;
}

bool AssetCatalog::IsLoaded(std::string_view address) {
    return ReferenceCount(address) > 0;
}

bool AssetCatalog::IsDownloaded(std::string_view address) {
    const detail::Entry* entry = detail::Catalog::Get().FindAddress(address);
    return entry != nullptr && !entry->NeedsDownload();
}

void AssetCatalog::FailNextDownloads(std::string key, int count) {
    // Replaces any count left over for this key; zero or a negative count turns the planned
    // failures off.
    detail::Catalog::Get().failures[std::move(key)] = std::max(count, 0);
}

void AssetCatalog::SetOffline(bool offline) {
    detail::Catalog::Get().offline = offline;
}

void AssetCatalog::SetDownloadFrames(int frames) {
    // Values below 1 are raised to 1.
    detail::Catalog::Get().downloadFrames = std::max(frames, 1);
}

void AssetCatalog::ForgetDownloads() {
    detail::Catalog::Get().ForgetDownloads();
}

void AssetCatalog::Clear() {
    detail::Catalog::Get().Clear();
}

}  // namespace Platform::Assets
