#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Social {

// The invite and referral service: the service itself (the local one until the real service is reached),
// its wrapper, the referral users and the promo-code claims of links.
class GetSocialInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Social
