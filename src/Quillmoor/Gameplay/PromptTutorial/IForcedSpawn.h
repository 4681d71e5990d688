#pragma once

#include <string>

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// A scripted output registered on a generator cell: while it is registered, the generator gives `ItemID`.
// Destroying it ends the forced spawn.
class IForcedSpawn {
public:
    virtual ~IForcedSpawn() = default;

    [[nodiscard]] virtual const std::string& ItemID() const = 0;

protected:
    IForcedSpawn() = default;
    IForcedSpawn(const IForcedSpawn&) = default;
    IForcedSpawn& operator=(const IForcedSpawn&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
