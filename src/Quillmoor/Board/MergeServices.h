#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Quillmoor/Gameplay/SoundDefinitions.h"

namespace Tarnwick::Quillmoor::Gameplay {
class IGameplayEventSender;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}

namespace Tarnwick::Quillmoor::Board {

class Item;

using SoundType = Gameplay::SoundDefinitions::SoundType;

// What a merge or a drop tells the rest of the game once it is done. Anything left empty is skipped, so a
// scene or a test sets only what it listens to.
struct MergeServices {
    std::shared_ptr<Gameplay::IGameplayEventSender> gameplayEventSender;
    // A sound cue with its weight (a merge: the result's level - 1).
    std::function<void(SoundType sound, int32_t weight)> playSound;
    // The light haptic tap of a merge.
    std::function<void()> playLightImpact;
    // The tutorial's merge hook: (source, target).
    std::function<void(Item& source, Item& target)> matchMade;
    // The merge counter of the random bubbles, with the merge result.
    std::function<void(const Gameplay::Data::ItemData& result)> handleItemsMerged;
};

}  // namespace Tarnwick::Quillmoor::Board
