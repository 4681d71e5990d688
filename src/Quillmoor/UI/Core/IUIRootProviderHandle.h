#pragma once

#include "Platform/Core/IDisposable.h"

namespace Tarnwick::UI {

// One loaded instance of a screen template. Disposing it releases the instance.
template <class TUIRoot, class TUIHandle>
class IUIRootProviderHandle : public Platform::IDisposable {
public:
    // The root script of the instance; valid until the handle is disposed.
    [[nodiscard]] virtual TUIRoot& LoadedUIRoot() const = 0;
};

}  // namespace Tarnwick::UI
