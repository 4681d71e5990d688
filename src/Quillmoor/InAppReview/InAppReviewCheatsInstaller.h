#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::InAppReview {

// The review's debug control; binds nothing until the cheats land.
class InAppReviewCheatsInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& /*container*/) override {}
};

}  // namespace Tarnwick::Quillmoor::InAppReview
