/*
 * Builds a default town name from a fixed prefix and SuffixLength randomly drawn characters, which
 * may repeat; uniqueness is not checked.
 */
#include "Quillmoor/PlayerProfile/DefaultTownNameGenerator.h"

#include "Platform/Core/Random.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

std::string DefaultTownNameGenerator::GenerateNewDefaultName(Platform::Random& random) {
    std::string name(Prefix);
    for (int i = 0; i < SuffixLength; ++i) {
        // The bound is the size of Characters, so the index runs from 0 to size - 1.
        name.push_back(
            Characters[static_cast<std::size_t>(random.Next(static_cast<int>(Characters.size())))]);
    }
    return name;
}

std::string DefaultTownNameGenerator::GenerateNewDefaultName() {
    return GenerateNewDefaultName(Platform::Random::Shared());
}

}  // namespace Tarnwick::Quillmoor::PlayerProfile
