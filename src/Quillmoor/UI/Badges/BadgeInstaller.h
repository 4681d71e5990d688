#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::UI::Badges {

// Game context: the badge registry. The containers belong to their screens, which inject them.
class BadgeInstaller : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::UI::Badges
