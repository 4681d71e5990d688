/*
 * Declares the prompt that the migration controller awaits between attempts when a server call has
 * failed.
 */
#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Quillmoor/OnlinePlay/Migration/IConnectionFailurePrompt.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// The shared connection-failure screen, shown blocking; completes once the player closed it.
class ConnectionFailurePrompt final : public IConnectionFailurePrompt {
public:
    using Inject = Platform::Di::Inject<Tarnwick::UI::IUIRootController>;

    // Throws std::invalid_argument when the controller is null.
    explicit ConnectionFailurePrompt(std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController);

    Platform::Async::Task<> Show(Platform::Async::CancellationToken ct) override;

private:
    // Checked once by the constructor. Show relies on that and passes it on by reference.
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
