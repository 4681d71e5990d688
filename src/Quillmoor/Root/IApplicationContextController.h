#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Core/Event.h"
#include "Quillmoor/Root/IContextController.h"

namespace Tarnwick::Quillmoor::Root {

// The application context's controller: it also rebuilds the game context.
class IApplicationContextController : public IContextController {
public:
    // Rebuilds the game context; asked before the start has built the first one, it waits for that.
    virtual Platform::Async::Task<> Restart() = 0;
    // Raised by each restart once the old game context is gone, before the new one is built.
    [[nodiscard]] virtual Platform::Event<>& OnGameContextDisposed() = 0;
};

}  // namespace Tarnwick::Quillmoor::Root
