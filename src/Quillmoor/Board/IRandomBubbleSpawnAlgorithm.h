#pragma once

#include <string>

namespace Tarnwick::Quillmoor::Gameplay::Data {
class RandomBubbleSpawnAttribute;
}

namespace Tarnwick::Quillmoor::Board {

// Chooses the item a generator puts into a bubble.
class IRandomBubbleSpawnAlgorithm {
public:
    virtual ~IRandomBubbleSpawnAlgorithm() = default;

    // False when there is nothing to choose; the generator then spawns as usual.
    [[nodiscard]] virtual bool TryGetItemToCreate(const Gameplay::Data::RandomBubbleSpawnAttribute& attribute,
                                                  std::string& itemId) = 0;

protected:
    IRandomBubbleSpawnAlgorithm() = default;
    IRandomBubbleSpawnAlgorithm(const IRandomBubbleSpawnAlgorithm&) = default;
    IRandomBubbleSpawnAlgorithm& operator=(const IRandomBubbleSpawnAlgorithm&) = default;
};

}  // namespace Tarnwick::Quillmoor::Board
