#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites {

// The invite rewards in the game context: settings, aggregates, controller, their four signals, a save
// after each change and the counting of referral users into rewards.
class IncentivizedInvitesInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites
