/*
 * Turns the engine's platform name into the link platform; the match is exact and case-sensitive,
 * and any other name, an editor's or a desktop's, becomes Other.
 */
#include "Quillmoor/Social/SocialLinkPlatform.h"

#include <string>

#include "Platform/Engine/Application.h"

namespace Tarnwick::Quillmoor::Social {

SocialLinkPlatform CurrentSocialLinkPlatform() {
    const std::string name = Platform::Engine::Application::PlatformName();
    if (name == "Android") {
        return SocialLinkPlatform::Android;
    }
    if (name == "IPhonePlayer") {
        return SocialLinkPlatform::IOS;
    }
    return SocialLinkPlatform::Other;
}

}  // namespace Tarnwick::Quillmoor::Social
