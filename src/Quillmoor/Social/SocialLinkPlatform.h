#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Social {

// Where the social network's app can be opened by an app link; elsewhere only its web pages.
enum class SocialLinkPlatform : uint8_t { Other, Android, IOS };

// From the engine's platform name.
[[nodiscard]] SocialLinkPlatform CurrentSocialLinkPlatform();

}  // namespace Tarnwick::Quillmoor::Social
