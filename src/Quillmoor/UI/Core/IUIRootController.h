#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Quillmoor/UI/Core/IUIHandle.h"

namespace Tarnwick::UI {

// The one way the game shows a screen: a feature builds the screen's handle, asks for the screen's root
// type with it, and awaits the handle. The screen runs on its own; ShowUI returns the handle at once.
class IUIRootController {
public:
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
    };

    virtual ~IUIRootController() = default;

    template <class TUIRoot, class TUIHandle>
    std::shared_ptr<TUIHandle> ShowUI(std::shared_ptr<TUIHandle> handle,
                                      Platform::Async::CancellationToken ct,
                                      Tarnwick::Common::Option<std::string> templateName = {},
                                      bool isBlocking = false) {
        Show(ShowUIRequest{std::type_index(typeid(TUIRoot)), TUIRoot::TypeName, handle, std::move(ct),
                           std::move(templateName), isBlocking});
        return handle;
    }

    // True while any screen shown as blocking is on the stack.
    [[nodiscard]] virtual bool HasAnyBlockingUI() const = 0;

    virtual void Show(ShowUIRequest request) = 0;
};

}  // namespace Tarnwick::UI
