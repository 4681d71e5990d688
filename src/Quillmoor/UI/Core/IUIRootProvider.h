#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/UI/Core/IUIRootProviderHandle.h"

namespace Tarnwick::UI {

// Loads screen templates: one fresh instance per showing, and preloads of templates that must open
// without delay. Templates live under "UIRoots/<name>.prefab".
class IUIRootProvider {
public:
    // A created instance whose root script is not known yet; disposing it releases the instance.
    class SceneObjectInstance : public Platform::IDisposable {
    public:
        // Null once the instance is gone.
        [[nodiscard]] virtual Platform::Engine::GameObject* SceneObject() const = 0;
    };

    // An instance together with its root script.
    template <class TUIRoot, class TUIHandle>
    class Handle final : public IUIRootProviderHandle<TUIRoot, TUIHandle> {
    public:
        Handle(std::shared_ptr<SceneObjectInstance> sceneObject, TUIRoot& loadedUIRoot)
            : sceneObject_(std::move(sceneObject)), loadedUIRoot_(&loadedUIRoot) {}
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;
        ~Handle() override { Dispose(); }

        [[nodiscard]] TUIRoot& LoadedUIRoot() const override { return *loadedUIRoot_; }
        void Dispose() override {
            if (const auto sceneObject = std::exchange(sceneObject_, nullptr)) {
                sceneObject->Dispose();
            }
        }

    private:
        std::shared_ptr<SceneObjectInstance> sceneObject_;
        TUIRoot* loadedUIRoot_;
    };

    virtual ~IUIRootProvider() = default;

    // Loads (does not instantiate) the default template of TUIRoot and keeps it loaded until the provider
    // is disposed.
    template <class TUIRoot, class TUIHandle>
    [[nodiscard]] Platform::Async::Task<> PreloadUIRoot(Platform::Async::CancellationToken ct) {
        return PreloadTemplate(GetAssetKey<TUIRoot>({}), std::move(ct));
    }

    // One new instance of the template (none: the default one of TUIRoot); none when it cannot be made,
    // with the reason logged. The load itself is not cut short by `ct`; a cancelled `ct` releases the
    // instance and ends cancelled.
    template <class TUIRoot, class TUIHandle>
    [[nodiscard]] Platform::Async::Task<
        Tarnwick::Common::Option<std::shared_ptr<IUIRootProviderHandle<TUIRoot, TUIHandle>>>>
    LoadUIRoot(Tarnwick::Common::Option<std::string> templateName, Platform::Async::CancellationToken ct) {
        using Result = Tarnwick::Common::Option<std::shared_ptr<IUIRootProviderHandle<TUIRoot, TUIHandle>>>;
        const Tarnwick::Common::Option<std::shared_ptr<SceneObjectInstance>> loaded =
            co_await InstantiateTemplate(GetAssetKey<TUIRoot>(templateName));
        const std::shared_ptr<SceneObjectInstance> instance = loaded.GetOrElse(nullptr);
        if (instance == nullptr) {
            co_return Result::None();
        }
        Platform::Engine::GameObject* sceneObject = instance->SceneObject();
        TUIRoot* root = sceneObject != nullptr ? sceneObject->GetComponent<TUIRoot>() : nullptr;
        if (root == nullptr) {
            TWDebug::LogError("Instantiated SceneObject didn't contain the desired component (" +
                              std::string(TUIRoot::TypeName) + ").");
            instance->Dispose();
            co_return Result::None();
        }
        if (ct.IsCancellationRequested()) {
            instance->Dispose();
            throw Platform::Async::OperationCanceledException();
        }
        co_return Result(std::shared_ptr<IUIRootProviderHandle<TUIRoot, TUIHandle>>(
            std::make_shared<Handle<TUIRoot, TUIHandle>>(instance, *root)));
    }

    // "UIRoots/" + the template name (or the root's type name) + the template extension.
    template <class TUIRoot>
    [[nodiscard]] static std::string GetAssetKey(const Tarnwick::Common::Option<std::string>& templateName) {
        return GetAssetKey(TUIRoot::TypeName, templateName);
    }
    [[nodiscard]] static std::string GetAssetKey(std::string_view rootTypeName,
                                                 const Tarnwick::Common::Option<std::string>& templateName);

protected:
    [[nodiscard]] virtual Platform::Async::Task<> PreloadTemplate(std::string key,
                                                                  Platform::Async::CancellationToken ct) = 0;
    // None when no object could be made from the key (logged).
    [[nodiscard]] virtual Platform::Async::Task<
        Tarnwick::Common::Option<std::shared_ptr<SceneObjectInstance>>>
    InstantiateTemplate(std::string key) = 0;
};

}  // namespace Tarnwick::UI
