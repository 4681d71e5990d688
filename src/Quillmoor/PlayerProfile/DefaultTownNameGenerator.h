#pragma once

#include <string>
#include <string_view>

namespace Platform {
class Random;
}

namespace Tarnwick::Quillmoor::PlayerProfile {

// Random town names for new players: "Town_" and 15 lowercase hex characters, 20 in all, so every one
// passes the local name rules.
class DefaultTownNameGenerator {
public:
    static constexpr std::string_view Prefix = "Town_";
    static constexpr std::string_view Characters = "abcdef0123456789";
    static constexpr int SuffixLength = 15;

    // Each character is drawn on its own from `random` (the engine's shared generator by default).
    [[nodiscard]] static std::string GenerateNewDefaultName(Platform::Random& random);
    [[nodiscard]] static std::string GenerateNewDefaultName();
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
