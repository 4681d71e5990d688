#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::UIBlock {

// Input blocks for the whole process (application context): the controller and the overlay provider,
// each under its interface only. Also registers the overlay's template when content has none.
class UIBlockInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::UIBlock
