#pragma once

#include <memory>
#include <utility>

#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::Audio {
class IAudioController;
}
namespace Tarnwick::Quillmoor::VIP {
class IVIPController;
}

namespace Tarnwick::Quillmoor::Backpack {

class IBackpackController;

// The backpack screen's handle: the backpack it shows, the sounds it plays and the VIP pass whose slots
// and countdown it shows (null without one).
class BackpackUIHandle final : public Tarnwick::UI::UIHandleBase {
public:
    BackpackUIHandle(std::shared_ptr<IBackpackController> backpackController,
                     std::shared_ptr<Audio::IAudioController> audioController,
                     std::shared_ptr<VIP::IVIPController> vipController)
        : BackpackController(std::move(backpackController)),
          AudioController(std::move(audioController)),
          VIPController(std::move(vipController)) {}

    std::shared_ptr<IBackpackController> BackpackController;
    std::shared_ptr<Audio::IAudioController> AudioController;
    std::shared_ptr<VIP::IVIPController> VIPController;
};

}  // namespace Tarnwick::Quillmoor::Backpack
