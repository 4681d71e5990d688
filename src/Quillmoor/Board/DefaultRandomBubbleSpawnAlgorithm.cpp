/*
 * Picks an item id at random in proportion to its weight. The instance method hands the
 * attribute's two lists and its own draw to the static walk, and reports an empty id as failure.
 */
#include "Quillmoor/Board/DefaultRandomBubbleSpawnAlgorithm.h"

#include <algorithm>
#include <numeric>

#include "Platform/Core/Random.h"
#include "Quillmoor/Gameplay/Data/RandomBubbleSpawnAttribute.h"

namespace Tarnwick::Quillmoor::Board {

bool DefaultRandomBubbleSpawnAlgorithm::TryGetItemToCreate(
    const Gameplay::Data::RandomBubbleSpawnAttribute& attribute, std::string& itemId) {
    itemId = GetItemToCreate(attribute.Spawnables, attribute.Weights, draw_);
    return !itemId.empty();
}

std::string DefaultRandomBubbleSpawnAlgorithm::GetItemToCreate(const std::vector<std::string>& items,
                                                               const std::vector<float>& weights,
                                                               const Draw& draw) {
    // A weight without an item (or the reverse) is a content slip; it must not reach past the list.
    const std::size_t count = std::min(items.size(), weights.size());
    if (count == 0) {
        return {};
    }
    const float sum =
        std::accumulate(weights.begin(), weights.begin() + static_cast<std::ptrdiff_t>(count), 0.0F);
    float r = draw ? draw(sum) : Platform::Random::Shared().Range(0.0F, sum);
    for (std::size_t i = 0; i < count; ++i) {
        // With weights 1 and 3 and a draw of 2.5, r goes to 1.5 and then -1.5, so the second item
        // wins.
        r -= weights[i];
        if (r <= 0) {
            return items[i];
        }
    }
    // Reached when float rounding leaves r just above 0 after the last weight.
    return items[count - 1];
}

}  // namespace Tarnwick::Quillmoor::Board
