#pragma once

#include <memory>
#include <utility>

#include "Quillmoor/UI/Common/SpritePicker/SpritePickerUIHandleBase.h"
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerUIRootResult.h"

namespace Tarnwick::Time {
class ITimeProvider;
}
namespace Tarnwick::Quillmoor::VIP {
class IVIPController;
}

namespace Tarnwick::Quillmoor::PlayerProfile {

class IPlayerProfileController;

// The avatar picker's handle: Selection is the current avatar; the controller, the clock and the VIP
// feature (null without one) decide whether the entries wear the VIP frame.
class PlayerProfileAvatarPickerUIHandle final
    : public UI::SpritePickerUIHandleBase<UI::SpritePickerUIRootResult> {
public:
    PlayerProfileAvatarPickerUIHandle(std::shared_ptr<IPlayerProfileController> playerProfileController,
                                      std::shared_ptr<Time::ITimeProvider> timeProvider,
                                      std::shared_ptr<VIP::IVIPController> vipController)
        : PlayerProfileController(std::move(playerProfileController)),
          TimeProvider(std::move(timeProvider)),
          VIPController(std::move(vipController)) {}

    std::shared_ptr<IPlayerProfileController> PlayerProfileController;
    std::shared_ptr<Time::ITimeProvider> TimeProvider;
    std::shared_ptr<VIP::IVIPController> VIPController;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
