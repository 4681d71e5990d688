#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites {

// The invites advertisement in the game context: its handler, asked on every energy spend refused for
// lack of energy.
class IncentivizedInvitesAdvertisementPopupInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites
