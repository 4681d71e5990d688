#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "Platform/Assets/AssetInfo.h"
#include "Platform/Engine/Resources.h"

namespace Platform::Assets {

// Where assets come from, by key. A key is an address or a label. Registered here: typed assets made by
// a factory, templates (screens, popups, prefabs; also reachable as build resources) and texts, each with
// labels and a download size. Keys the catalogue does not list are looked up, in this order, among the
// build resources (templates, typed assets, texts) and the files of the streaming assets (the build's
// content/ folder, addressed by their relative path: "UIRoots/_empty.txt"). A key ending in the template
// extension also finds the template registered without it.
//
// Loaded assets are shared and counted: the first load makes one, later loads share it, and it is
// dropped when the last handle holding it is released. Main thread only.
class AssetCatalog {
public:
    AssetCatalog() = delete;

    static constexpr std::string_view kTemplateExtension = ".prefab";

    template <class T>
    static void RegisterAsset(std::string address, std::function<std::shared_ptr<T>()> factory,
                              AssetInfo info = {}) {
        RegisterErased(
            std::move(address), typeid(T),
            [factory = std::move(factory)]() -> std::shared_ptr<void> { return factory(); }, std::move(info));
    }
    // Every address "<prefix><name>" not registered on its own: an asset of type T made by
    // `factory(name)` on first load (a null result fails the load). Registering a prefix again replaces it.
    template <class T>
    static void RegisterAssetFamily(std::string prefix,
                                    std::function<std::shared_ptr<T>(std::string_view)> factory) {
        RegisterFamilyErased(std::move(prefix), typeid(T),
                             [factory = std::move(factory)](std::string_view name) -> std::shared_ptr<void> {
                                 return factory(name);
                             });
    }
    static void RegisterTemplate(std::string address, Engine::Resources::TemplateBuilder builder,
                                 AssetInfo info = {});
    static void RegisterText(std::string address, std::string text, AssetInfo info = {});

    // A registered address or label, a build resource or a content file answers to the key.
    [[nodiscard]] static bool Contains(std::string_view key);
    // Handles holding the asset at this address; 0 when it is not loaded.
    [[nodiscard]] static int ReferenceCount(std::string_view address);
    [[nodiscard]] static bool IsLoaded(std::string_view address);
    // Content without a download size counts as downloaded.
    [[nodiscard]] static bool IsDownloaded(std::string_view address);

    // For tests and offline runs: the next `count` downloads that touch an asset answering to `key` fail.
    static void FailNextDownloads(std::string key, int count = 1);
    // Offline, every download of content not yet downloaded fails.
    static void SetOffline(bool offline);
    // How many frames a download with something to fetch takes (at least 1; 3 by default).
    static void SetDownloadFrames(int frames);
    // Forgets what was downloaded.
    static void ForgetDownloads();
    // Forgets everything: registrations, loaded assets, downloads and the test settings above.
    static void Clear();

private:
    static void RegisterFamilyErased(std::string prefix, std::type_index type,
                                     std::function<std::shared_ptr<void>(std::string_view)> factory);
    static void RegisterErased(std::string address, std::type_index type,
                               std::function<std::shared_ptr<void>()> factory, AssetInfo info);
};

}  // namespace Platform::Assets
