#pragma once

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Backpack/IBackpackTutorialController.h"

namespace Tarnwick::Quillmoor::Backpack {

// Until the backpack screen exists there is nothing to guide the player to: completes at once.
class NoBackpackTutorialController final : public IBackpackTutorialController {
public:
    using Interfaces = Platform::Di::Interfaces<IBackpackTutorialController>;

    Platform::Async::Task<> RunBackpackTutorial(Board::Item& /*item*/,
                                                Platform::Async::CancellationToken /*ct*/) override {
        return Platform::Async::Task<>::CompletedTask();
    }
};

}  // namespace Tarnwick::Quillmoor::Backpack
