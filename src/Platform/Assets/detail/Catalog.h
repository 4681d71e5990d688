#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Platform/Assets/AssetInfo.h"
#include "Platform/Assets/detail/OperationState.h"

namespace Platform::Engine {
class GameObject;
}

namespace Platform::Assets::detail {

enum class EntryKind {
    Typed,             // registered factory
    Template,          // registered template (also a build resource)
    Text,              // registered text
    File,              // a file of the streaming assets
    ResourceTemplate,  // a build resource template
    ResourceAsset,     // a build resource typed asset
    ResourceText,      // a build resource text
};

// One asset the catalogue can hand out, and its loaded state.
struct Entry {
    int id = 0;
    std::string address;
    std::vector<std::string> labels;
    int64_t downloadBytes = 0;
    bool downloaded = false;
    EntryKind kind = EntryKind::Typed;
    std::type_index type = typeid(void);
    std::function<std::shared_ptr<void>()> factory;
    std::string text;

    std::shared_ptr<void> asset;
    int refs = 0;

    [[nodiscard]] bool AnswersTo(std::string_view key) const;
    [[nodiscard]] bool NeedsDownload() const { return downloadBytes > 0 && !downloaded; }
};

// The entries and the download settings; AssetCatalog and AssetLoader share it.
class Catalog {
public:
    static Catalog& Get();

    Entry& Register(std::string address, EntryKind kind, std::type_index type, AssetInfo info);
    [[nodiscard]] Entry& At(int id) { return *entries_.at(static_cast<std::size_t>(id)); }
    [[nodiscard]] Entry* FindAddress(std::string_view address);

    // The entries answering to the key that suit the request (every entry without one), adding build
    // resources and content files the catalogue has not listed yet.
    [[nodiscard]] std::vector<int> Locate(const std::string& key, const LoadRequest* request);
    // The keys' entries combined by `mode`; `unknown` names the first key with none.
    [[nodiscard]] std::vector<int> Combine(const std::vector<std::string>& keys, MergeMode mode,
                                           const LoadRequest* request, std::string& unknown);
    [[nodiscard]] bool Contains(std::string_view key);

    // Makes (or shares) the entry's asset and counts the reference; the reason when it cannot.
    std::optional<std::string> Acquire(Entry& entry, const std::string* fileText,
                                       std::shared_ptr<void>& asset, Engine::GameObject*& object);
    void ReleaseReference(int id);

    // A download of these entries fails now (consuming an injected failure); the message says why.
    std::optional<std::string> TakeDownloadFailure(const std::vector<int>& ids);

    // Addresses served by prefix (AssetCatalog::RegisterAssetFamily).
    struct Family {
        std::string prefix;
        std::type_index type = typeid(void);
        std::function<std::shared_ptr<void>(std::string_view)> factory;
    };
    void RegisterFamily(Family family);

    std::map<std::string, int, std::less<>> failures;
    bool offline = false;
    int downloadFrames = 3;

    void ForgetDownloads();
    void Clear();

private:
    Entry& AddImplicit(std::string address, EntryKind kind, std::type_index type);

    [[nodiscard]] const Family* FamilyOf(std::string_view key) const;

    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<Family> families_;
};

}  // namespace Platform::Assets::detail
