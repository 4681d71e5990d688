#pragma once

#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/AccountManagement/IGameContextRestarter.h"
#include "Quillmoor/Cheats/DebugSystem/IButtonDebugControl.h"

namespace Tarnwick::Quillmoor::Cheats {

// "Restart Game Context": rebuilds the game context as a save change from the server does (through the
// application context's restart, which the Root hands to the features).
class GameContextRestartCheat final : public DebugSystem::IButtonDebugControl {
public:
    using Inject = Platform::Di::Inject<AccountManagement::IGameContextRestarter>;
    using Interfaces = Platform::Di::Interfaces<DebugSystem::IDebugControl, DebugSystem::IButtonDebugControl>;

    explicit GameContextRestartCheat(
        std::shared_ptr<AccountManagement::IGameContextRestarter> gameContextRestarter);

    [[nodiscard]] std::string Name() const override { return "Restart Game Context"; }
    // Not awaited: the restart disposes the context that holds this control.
    void ExecuteAction() override;

private:
    std::shared_ptr<AccountManagement::IGameContextRestarter> gameContextRestarter_;
};

}  // namespace Tarnwick::Quillmoor::Cheats
