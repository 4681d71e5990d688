#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"

namespace Tarnwick::Quillmoor::Items {
class ItemSpriteCatalog;
}
namespace Tarnwick::Quillmoor::UI {
class SpriteCatalog;
}

// One reward as an icon and an amount: an item's picture or a resource's icon.
class RewardPresenter : public Platform::Engine::Component {
public:
    using Reward = Tarnwick::Quillmoor::PlayerResources::Rewards::PlayerRewardDefinition::RewardWithId;

    // The game context's catalogs are used while these are unset.
    std::shared_ptr<Tarnwick::Quillmoor::Items::ItemSpriteCatalog> ItemSpriteCatalog;
    std::shared_ptr<Tarnwick::Quillmoor::UI::SpriteCatalog> ResourceSpriteCatalog;
    Platform::Engine::ObjectRef<Platform::Ui::Text> amountText;
    Platform::Engine::ObjectRef<Platform::Ui::Image> rewardImage;

    void PresentReward(const Reward& reward);
    [[nodiscard]] const Reward& GetReward() const { return reward; }

private:
    void Refresh();

    Reward reward;
};
