/*
 * Declares an adapter that offers two calls of the application context's controller under an
 * interface owned by account management, with aliases that name what is injected and what is
 * bound.
 */
#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/AccountManagement/IGameContextRestarter.h"

namespace Tarnwick::Quillmoor::Root {

class IApplicationContextController;

// Hands the application context's restart to the features, which may not reach the Root themselves.
class GameContextRestarter final : public AccountManagement::IGameContextRestarter {
public:
    using Inject = Platform::Di::Inject<IApplicationContextController>;
    using Interfaces = Platform::Di::Interfaces<AccountManagement::IGameContextRestarter>;

    explicit GameContextRestarter(
        std::shared_ptr<IApplicationContextController> applicationContextController);

    [[nodiscard]] Platform::Async::Task<> Restart() override;
    [[nodiscard]] Platform::Event<>& OnGameContextDisposed() override;

private:
    // Never null once constructed, and shared, so the controller lives at least as long as this
    // object.
    std::shared_ptr<IApplicationContextController> applicationContextController_;
};

}  // namespace Tarnwick::Quillmoor::Root
