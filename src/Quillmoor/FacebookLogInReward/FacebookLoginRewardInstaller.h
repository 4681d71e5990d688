#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::FacebookLogInReward {

// The reward of the first social-network log-in and the reminders to log in.
class FacebookLoginRewardInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::FacebookLogInReward
