/*
 * Shows one reward by storing it and then refreshing the picture and the amount. An item takes its
 * sprite from the item catalog, a resource from the resource catalog, and catalogs set on the
 * presenter win over those of the game context.
 */
#include "Quillmoor/PlayerResources/UI/RewardPresenter.h"

#include <string>

#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/Root/RootContext.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"

namespace {

using Tarnwick::Quillmoor::PlayerResources::Rewards::PlayerRewardDefinition;

}  // namespace

void RewardPresenter::PresentReward(const Reward& value) {
    reward = value;
    Refresh();
}

void RewardPresenter::Refresh() {
    if (rewardImage.Get() != nullptr) {
        if (reward.resourceType == PlayerRewardDefinition::ResourceTypeEnum::Item) {
            // The fallback is held in a local and not written to the field, so each refresh asks
            // for the game context's current catalog.
            auto items = ItemSpriteCatalog ? ItemSpriteCatalog
                                           : Tarnwick::Quillmoor::Items::ItemSpriteCatalog::OfGameContext();
            if (items) {
                rewardImage->SetSprite(items->SpriteForView(reward.ItemData));
            }
        } else if (PlayerRewardDefinition::IsResource(reward)) {
            auto resources = ResourceSpriteCatalog;
            if (!resources) {
                using Installer = Tarnwick::Quillmoor::UI::SpriteCatalogInstaller;
                resources = Tarnwick::Quillmoor::Root::RootContext::Container()
                                ->TryResolveId<Tarnwick::Quillmoor::UI::SpriteCatalog>(
                                    Installer::ResourceSpriteCatalog);
            }
            // Without a catalog, or for a reward that is neither item nor resource, the image
            // keeps its earlier sprite.
            if (resources) {
                rewardImage->SetSprite(resources->Resolve(PlayerRewardDefinition::GetResourceId(reward)));
            }
        }
    }
    if (amountText.Get() != nullptr) {
        amountText->SetText(std::to_string(reward.ResourceAmount));
        // Hides the number for amounts of zero or less and shows it again when the presenter is
        // reused: 0 hides the text, 1 shows "1".
        amountText->GetGameObject().SetActive(reward.ResourceAmount > 0);
    }
}
