#pragma once

#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::Facebook::UI {

// The connect-success screen's handle: with the log-in reward or without.
class FacebookConnectSuccessUIHandle final : public ::Tarnwick::UI::UIHandleBase {
public:
    explicit FacebookConnectSuccessUIHandle(bool hasReward) : HasReward(hasReward) {}

    const bool HasReward;
};

}  // namespace Tarnwick::Quillmoor::Facebook::UI
