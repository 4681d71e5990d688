#pragma once

#include <memory>

#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"

namespace Tarnwick::UI {
class IUIRootController;
}

namespace Tarnwick::Quillmoor::Cheats::DebugUI {

// The automation command "show-debug-text TEXT": shows TEXT on the debug text screen, as a cheat does,
// and returns at once.
class ShowDebugTextCommand final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<::Tarnwick::UI::IUIRootController>;

    static constexpr const char* CommandName = "show-debug-text";

    explicit ShowDebugTextCommand(std::shared_ptr<::Tarnwick::UI::IUIRootController> uiRootController);
    ~ShowDebugTextCommand() override;
    ShowDebugTextCommand(const ShowDebugTextCommand&) = delete;
    ShowDebugTextCommand& operator=(const ShowDebugTextCommand&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<::Tarnwick::UI::IUIRootController> uiRootController_;
    bool registered_ = false;
};

}  // namespace Tarnwick::Quillmoor::Cheats::DebugUI
