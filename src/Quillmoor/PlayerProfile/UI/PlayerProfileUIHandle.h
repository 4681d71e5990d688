#pragma once

#include <memory>
#include <utility>

#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Platform::Di {
class Container;
}

namespace Tarnwick::Quillmoor::PlayerProfile {

class IPlayerProfileController;

// The profile screen's handle: the controller that opened it and the game context's container, which
// injects the card.
class PlayerProfileUIHandle final : public Tarnwick::UI::UIHandleBase {
public:
    PlayerProfileUIHandle(std::shared_ptr<IPlayerProfileController> playerProfileController,
                          std::shared_ptr<Platform::Di::Container> container)
        : PlayerProfileController(std::move(playerProfileController)), Container(std::move(container)) {}

    std::shared_ptr<IPlayerProfileController> PlayerProfileController;
    std::shared_ptr<Platform::Di::Container> Container;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
