#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// Team gifting in the game context, in the order it is built: the controller, the popup flow, the cooldown
// skip, the server calls, the feed source, the item table, the analytics, the configuration, the renewal
// of the offer on each completed task, and the debug tools. Rows whose classes are not built yet are
// marked where they go.
class TeamsGiftingInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
