#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::Board {
class Item;
}

namespace Tarnwick::Quillmoor::Backpack {

// The guided first opening of the backpack, run on the backpack item just unboxed.
class IBackpackTutorialController {
public:
    virtual ~IBackpackTutorialController() = default;

    virtual Platform::Async::Task<> RunBackpackTutorial(Board::Item& item,
                                                        Platform::Async::CancellationToken ct) = 0;

protected:
    IBackpackTutorialController() = default;
    IBackpackTutorialController(const IBackpackTutorialController&) = default;
    IBackpackTutorialController& operator=(const IBackpackTutorialController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Backpack
