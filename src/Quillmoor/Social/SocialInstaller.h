#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Social {

// The friend list of the game context: its controller, its cache, the share link and "dump-friends".
class SocialInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Social
