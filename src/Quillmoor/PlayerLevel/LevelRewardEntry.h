#pragma once

#include <memory>

#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/UI/IItemPresenter.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/ReactiveCollectionViewWithPresenter.h"

namespace Tarnwick::Quillmoor::PlayerLevel {

// One reward item of a level in a list of them. The position keeps two rewards of the same item apart,
// so each gets a view of its own.
struct LevelRewardEntry {
    std::shared_ptr<const Gameplay::Data::ItemData> Item;
    int Position = 0;

    friend bool operator==(const LevelRewardEntry&, const LevelRewardEntry&) = default;
};

// The item views of a level's rewards.
class LevelRewardsView final
    : public UI::ReactiveUtilities::ReactiveCollectionViewWithPresenter<LevelRewardEntry,
                                                                        Items::UI::IItemPresenter> {};

}  // namespace Tarnwick::Quillmoor::PlayerLevel
