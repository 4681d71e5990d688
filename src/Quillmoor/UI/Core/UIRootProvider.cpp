/*
 * Loads, copies and releases screen templates through AssetLoader. The provider itself owns the
 * handles of the empty file and of preloaded templates until Dispose, while each instantiated copy
 * belongs to whoever holds its LoadedInstance.
 */
#include "Quillmoor/UI/Core/UIRootProvider.h"

#include <functional>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Assets/AssetLoader.h"
#include "Platform/Async/Delay.h"
#include "Platform/Engine/ObjectRef.h"

namespace Tarnwick::UI {

namespace {

using Platform::Assets::AssetLoader;
using Platform::Engine::GameObject;

// Owns one copy of a template and releases it once, on Dispose or on destruction. The copy may
// already be gone by then, so the reference is checked before the release.
class LoadedInstance final : public IUIRootProvider::SceneObjectInstance {
public:
    explicit LoadedInstance(GameObject& sceneObject) : sceneObject_(sceneObject) {}
    LoadedInstance(const LoadedInstance&) = delete;
    LoadedInstance& operator=(const LoadedInstance&) = delete;
    ~LoadedInstance() override { Dispose(); }

    [[nodiscard]] GameObject* SceneObject() const override { return sceneObject_.Get(); }

    void Dispose() override {
        if (released_) {
            return;
        }
        // Set before the release, so a nested call to Dispose returns at once.
        released_ = true;
        // The loader destroys the copy and gives the template back; a template no handle holds any more
        // is dropped with it.
        if (GameObject* sceneObject = sceneObject_.Get()) {
            AssetLoader::ReleaseInstance(sceneObject);
        }
        sceneObject_.Reset();
    }

private:
    Platform::Engine::ObjectRef<GameObject> sceneObject_;
    bool released_ = false;
};

}  // namespace

UIRootProvider::~UIRootProvider() {
    Dispose();
}

// Starts the load without waiting for it; the handle is kept so that Dispose can release it.
void UIRootProvider::Initialize() {
    emptyFileHandle_ =
        AssetLoader::LoadAssetAsync<Platform::Assets::TextAsset>(std::string(EMPTY_FILE_ADDRESS));
}

void UIRootProvider::Dispose() {
    // Looping over the option runs once when a handle is present and not at all before Initialize.
    for (const auto& handle : emptyFileHandle_) {
        AssetLoader::Release(handle);
    }
    // Emptying both holders lets Dispose run again, as it does from the destructor, without
    // releasing a handle twice.
    emptyFileHandle_ = {};
    for (const auto& handle : preloadedUIRootHandles_) {
        AssetLoader::Release(handle);
    }
    preloadedUIRootHandles_.clear();
}

Platform::Async::Task<> UIRootProvider::PreloadTemplate(std::string key,
                                                        Platform::Async::CancellationToken ct) {
    const auto handle = AssetLoader::LoadAssetAsync<GameObject>(std::move(key));
    // Stored before the wait, so a cancelled preload still leaves its handle for Dispose.
    // Preloading a key twice stores two handles, each released once.
    preloadedUIRootHandles_.push_back(handle);
    const std::function<bool()> loaded = [handle] { return handle.IsDone(); };
    co_await Platform::Async::WaitUntil(loaded, ct, Platform::Async::FramePhase::Update);
}

// A failed load is logged and yields an empty option, so the caller must check it before using the
// instance.
Platform::Async::Task<Tarnwick::Common::Option<std::shared_ptr<IUIRootProvider::SceneObjectInstance>>>
UIRootProvider::InstantiateTemplate(std::string key) {
    using Result = Tarnwick::Common::Option<std::shared_ptr<SceneObjectInstance>>;
    const auto operation = AssetLoader::InstantiateAsync(key, nullptr, false);
    GameObject* sceneObject = co_await operation;
    if (sceneObject == nullptr) {
        TWDebug::LogError("Unable to load UI root from " + key + ".");
        // With no object there is no LoadedInstance to do the release, so the operation is
        // released here.
        AssetLoader::Release(operation);
        co_return Result::None();
    }
    co_return Result(std::shared_ptr<SceneObjectInstance>(std::make_shared<LoadedInstance>(*sceneObject)));
}

}  // namespace Tarnwick::UI
