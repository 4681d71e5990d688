#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Platform/Assets/MergeMode.h"
#include "Platform/Assets/OperationHandle.h"
#include "Platform/Assets/TextAsset.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine

namespace Platform::Assets {

// What a load of T gives: the template itself for game objects, a shared pointer for everything else.
template <class T>
using AssetPtr =
    std::conditional_t<std::is_same_v<T, Engine::GameObject>, Engine::GameObject*, std::shared_ptr<T>>;

// Loads assets from the catalogue (AssetCatalog.h) by key. Operations complete over the next frames like
// real asset loads; WaitForCompletion finishes one at once. An unknown key, or one without an asset of the
// asked type, fails the operation with an InvalidKeyException naming the key. Main thread only.
class AssetLoader {
public:
    AssetLoader() = delete;

    // The first call completes on the next frame; later ones at once.
    static OperationHandle<void> InitializeAsync();

    // Fetches the downloadable content of every asset the keys name (combined by `mode`); what is
    // downloaded already costs nothing. Without `autoRelease` release the handle when done with it.
    static OperationHandle<void> DownloadDependenciesAsync(std::vector<std::string> keys, MergeMode mode,
                                                           bool autoRelease = false);
    static OperationHandle<void> DownloadDependenciesAsync(std::string key, bool autoRelease = false);

    template <class T>
    static OperationHandle<AssetPtr<T>> LoadAssetAsync(std::string key) {
        return OperationHandle<AssetPtr<T>>(
            detail::StartLoad(Request<T>({std::move(key)}, MergeMode::UseFirst, true)));
    }
    // Every asset of type T the keys name, combined by `mode`.
    template <class T>
    static OperationHandle<std::vector<AssetPtr<T>>> LoadAssetsAsync(std::vector<std::string> keys,
                                                                     MergeMode mode) {
        return OperationHandle<std::vector<AssetPtr<T>>>(
            detail::StartLoad(Request<T>(std::move(keys), mode, false)));
    }

    // A new copy of the template under the key, under `parent` (or at the scene root). Its handle holds
    // the template; ReleaseInstance destroys the copy and gives the template back.
    static OperationHandle<Engine::GameObject*> InstantiateAsync(std::string key,
                                                                 Engine::Transform* parent = nullptr,
                                                                 bool instantiateInWorldSpace = false);
    // False when the object was not made by InstantiateAsync (it is left alone then).
    static bool ReleaseInstance(Engine::GameObject* instance);

    // Gives back what the handle holds. Releasing twice is ignored with a warning.
    template <class R>
    static void Release(const OperationHandle<R>& handle) {
        detail::Release(handle.State());
    }

private:
    template <class T>
    static detail::LoadRequest Request(std::vector<std::string> keys, MergeMode mode, bool single) {
        detail::LoadRequest request;
        request.keys = std::move(keys);
        request.mode = mode;
        request.single = single;
        request.type = typeid(T);
        request.typeName = Engine::detail::TypeName(typeid(T));
        if constexpr (std::is_same_v<T, Engine::GameObject>) {
            request.kind = detail::AssetKind::Template;
        } else if constexpr (std::is_same_v<T, TextAsset>) {
            request.kind = detail::AssetKind::Text;
        } else {
            request.kind = detail::AssetKind::Typed;
            request.resourceFallback = [](const std::string& key) -> std::shared_ptr<void> {
                return Engine::Resources::Load<T>(key);
            };
        }
        return request;
    }
};

}  // namespace Platform::Assets
