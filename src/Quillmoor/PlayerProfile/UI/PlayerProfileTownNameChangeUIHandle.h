#pragma once

#include <memory>
#include <utility>

#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

class IPlayerProfileController;

// The rename screen's handle: the controller that opened it checks, prices and sends the name.
class PlayerProfileTownNameChangeUIHandle final : public Tarnwick::UI::UIHandleBase {
public:
    explicit PlayerProfileTownNameChangeUIHandle(
        std::shared_ptr<IPlayerProfileController> playerProfileController)
        : PlayerProfileController(std::move(playerProfileController)) {}

    std::shared_ptr<IPlayerProfileController> PlayerProfileController;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
