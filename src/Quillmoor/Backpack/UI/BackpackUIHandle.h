#pragma once

#include <memory>
#include <utility>

#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::Audio {
class IAudioController;
}
namespace Tarnwick::Quillmoor::Board {
class IItemManager;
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
                     std::shared_ptr<VIP::IVIPController> vipController,
                     std::shared_ptr<Board::IItemManager> itemManager = nullptr)
        : BackpackController(std::move(backpackController)),
          AudioController(std::move(audioController)),
          VIPController(std::move(vipController)),
          ItemManager(std::move(itemManager)) {}

    std::shared_ptr<IBackpackController> BackpackController;
    std::shared_ptr<Audio::IAudioController> AudioController;
    std::shared_ptr<VIP::IVIPController> VIPController;
    // The catalogue the stored items' icons come from; none in a scene without a board.
    std::shared_ptr<Board::IItemManager> ItemManager;
};

}  // namespace Tarnwick::Quillmoor::Backpack
