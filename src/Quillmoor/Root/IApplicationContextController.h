#pragma once

#include "Platform/Async/Task.h"
#include "Quillmoor/Root/IContextController.h"

namespace Tarnwick::Quillmoor::Root {

// The application context's controller: it also rebuilds the game context.
class IApplicationContextController : public IContextController {
public:
    virtual Platform::Async::Task<> Restart() = 0;
};

}  // namespace Tarnwick::Quillmoor::Root
