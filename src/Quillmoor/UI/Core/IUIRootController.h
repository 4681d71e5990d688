#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/IDisposable.h"
#include "Quillmoor/UI/Core/IUIHandle.h"
#include "Quillmoor/UI/Core/IUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootProvider.h"
#include "Quillmoor/UI/Core/IUIStackItem.h"

namespace Tarnwick::Quillmoor::UIBlock {
class IUIBlockController;
}

namespace Tarnwick::UI {

// The one way the game shows a screen: a feature builds the screen's handle, asks for the screen's root
// type with it, and awaits the handle. The screen runs on its own; ShowUI returns the handle at once.
class IUIRootController {
public:
    // A loaded screen with its types erased: what the controller stacks, registers and presents.
    struct LoadedUIRoot {
        // Disposing it releases the instance.
        std::shared_ptr<Platform::IDisposable> providerHandle;
        IUIStackItem* item = nullptr;
        Platform::Async::CancellationToken destroyToken;
        std::function<Platform::Async::Task<>(
            int layerIndex, std::shared_ptr<Quillmoor::UIBlock::IUIBlockController> uiBlockController,
            Platform::Async::CancellationToken ct)>
            present;
    };
    using LoadUIRootFunction = std::function<Platform::Async::Task<Tarnwick::Common::Option<LoadedUIRoot>>(
        IUIRootProvider& provider, Tarnwick::Common::Option<std::string> templateName,
        Platform::Async::CancellationToken ct)>;

    // One request, with the root's type erased. Each root type declares its simple name as
    // `static constexpr std::string_view TypeName`.
    struct ShowUIRequest {
        std::type_index rootType;
        std::string_view rootTypeName;
        std::shared_ptr<IUIHandle> handle;
        Platform::Async::CancellationToken ct;
        // None: the root's default template.
        Tarnwick::Common::Option<std::string> templateName;
        bool isBlocking = false;
        // Loads the root's template through the provider, typed for the root and its handle.
        LoadUIRootFunction load;
    };

    virtual ~IUIRootController() = default;

    // Returns `handle` at once; the screen loads and runs on its own. Cancelling `ct` cancels the handle
    // and closes the screen.
    template <class TUIRoot, class TUIHandle>
    std::shared_ptr<TUIHandle> ShowUI(std::shared_ptr<TUIHandle> handle,
                                      Platform::Async::CancellationToken ct,
                                      Tarnwick::Common::Option<std::string> templateName = {},
                                      bool isBlocking = false) {
        LoadUIRootFunction load = [handle](IUIRootProvider& provider,
                                           Tarnwick::Common::Option<std::string> name,
                                           Platform::Async::CancellationToken loadCt) {
            return LoadTyped<TUIRoot, TUIHandle>(provider, handle, std::move(name), std::move(loadCt));
        };
        Show(ShowUIRequest{std::type_index(typeid(TUIRoot)), TUIRoot::TypeName, handle, std::move(ct),
                           std::move(templateName), isBlocking, std::move(load)});
        return handle;
    }

    // True while any screen shown as blocking is on the stack.
    [[nodiscard]] virtual bool HasAnyBlockingUI() const = 0;

    virtual void Show(ShowUIRequest request) = 0;

private:
    template <class TUIRoot, class TUIHandle>
    static Platform::Async::Task<Tarnwick::Common::Option<LoadedUIRoot>> LoadTyped(
        IUIRootProvider& provider, std::shared_ptr<TUIHandle> handle,
        Tarnwick::Common::Option<std::string> templateName, Platform::Async::CancellationToken ct) {
        using ProviderHandle = std::shared_ptr<IUIRootProviderHandle<TUIRoot, TUIHandle>>;
        const Tarnwick::Common::Option<ProviderHandle> loaded =
            co_await provider.template LoadUIRoot<TUIRoot, TUIHandle>(std::move(templateName), std::move(ct));
        const ProviderHandle providerHandle = loaded.GetOrElse(nullptr);
        if (providerHandle == nullptr) {
            co_return Tarnwick::Common::Option<LoadedUIRoot>::None();
        }
        IUIRoot<TUIHandle>& root = providerHandle->LoadedUIRoot();
        LoadedUIRoot result;
        result.providerHandle = providerHandle;
        result.item = &root;
        result.destroyToken = root.GetCancellationTokenOnDestroy();
        result.present = [&root, handle](int layerIndex,
                                         std::shared_ptr<Quillmoor::UIBlock::IUIBlockController> blocks,
                                         Platform::Async::CancellationToken presentCt) {
            return root.Present(handle, layerIndex, std::move(blocks), std::move(presentCt));
        };
        co_return Tarnwick::Common::Option<LoadedUIRoot>(std::move(result));
    }
};

}  // namespace Tarnwick::UI
