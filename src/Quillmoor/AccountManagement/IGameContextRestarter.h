#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Core/Event.h"

namespace Tarnwick::Quillmoor::AccountManagement {

// The application context's rebuild of the game context, as the features reach it.
class IGameContextRestarter {
public:
    virtual ~IGameContextRestarter() = default;

    // Under the splash, disposes the game context and builds it again.
    [[nodiscard]] virtual Platform::Async::Task<> Restart() = 0;
    // Raised by each restart once the old game context is gone, before the new one is built.
    [[nodiscard]] virtual Platform::Event<>& OnGameContextDisposed() = 0;

protected:
    IGameContextRestarter() = default;
    IGameContextRestarter(const IGameContextRestarter&) = default;
    IGameContextRestarter& operator=(const IGameContextRestarter&) = default;
};

}  // namespace Tarnwick::Quillmoor::AccountManagement
