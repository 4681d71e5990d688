#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/UI/Core/IUIStackItem.h"

namespace Tarnwick::Quillmoor::UIBlock {
class IUIBlockController;
}

namespace Tarnwick::UI {

// The script on the top object of a screen template, as the screen controller drives it.
template <class TUIHandle>
class IUIRoot : public IUIStackItem {
public:
    // Cancelled when the root's scene object is destroyed.
    [[nodiscard]] virtual Platform::Async::CancellationToken GetCancellationTokenOnDestroy() = 0;
    // Runs the screen's phases (initialise, show, idle, hide) for one showing; ends when it has hidden.
    [[nodiscard]] virtual Platform::Async::Task<> Present(
        std::shared_ptr<TUIHandle> handle, int layerIndex,
        std::shared_ptr<Quillmoor::UIBlock::IUIBlockController> uiBlockController,
        Platform::Async::CancellationToken ct) = 0;
};

}  // namespace Tarnwick::UI
