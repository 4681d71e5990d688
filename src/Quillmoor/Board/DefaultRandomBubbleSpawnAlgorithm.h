#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Board/IRandomBubbleSpawnAlgorithm.h"

namespace Tarnwick::Quillmoor::Board {

// Any of the attribute's items, by weight.
class DefaultRandomBubbleSpawnAlgorithm final : public IRandomBubbleSpawnAlgorithm {
public:
    using Interfaces = Platform::Di::Interfaces<IRandomBubbleSpawnAlgorithm>;
    // Uniform in [0, max], both ends included.
    using Draw = std::function<float(float max)>;

    // Draws from the engine's shared random generator.
    DefaultRandomBubbleSpawnAlgorithm() = default;
    explicit DefaultRandomBubbleSpawnAlgorithm(Draw draw) : draw_(std::move(draw)) {}

    [[nodiscard]] bool TryGetItemToCreate(const Gameplay::Data::RandomBubbleSpawnAttribute& attribute,
                                          std::string& itemId) override;

    // The weighted walk: r from [0, sum of the weights], the first item whose weight brings r to 0 or
    // below, else the last. Only as many items as both lists hold take part; empty when none does.
    [[nodiscard]] static std::string GetItemToCreate(const std::vector<std::string>& items,
                                                     const std::vector<float>& weights, const Draw& draw);

private:
    Draw draw_;
};

}  // namespace Tarnwick::Quillmoor::Board
