#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Social {

// The invite and referral service.
class GetSocialInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Social
