/*
 * Shows a resource's icon and amount, with both load paths ending in the legacy id version. That
 * one stores the two values and lets Refresh push them to the image and text.
 */
#include "Quillmoor/PlayerResources/UI/ResourceRewardPresenter.h"

#include "Quillmoor/PlayerResources/ResourceManager.h"
#include "Quillmoor/PlayerResources/ResourceTypes.h"

void ResourceRewardPresenter::LoadResource(int32_t legacyId, int32_t value) {
    resource = legacyId;
    amount = value;
    Refresh();
}

void ResourceRewardPresenter::LoadResource(const std::string& code, int32_t value) {
    LoadResource(Tarnwick::Quillmoor::PlayerResources::ResourceTypes::ResourceTypeToLegacyId(code), value);
}

void ResourceRewardPresenter::Refresh() {
    using Tarnwick::Quillmoor::PlayerResources::ResourceManager;
    resource.MatchSome([this](int32_t id) {
        // Without an image or a resource manager the current sprite stays, while the amount below
        // is still updated.
        if (ResourceIcon && ResourceManager::instance != nullptr) {
            ResourceIcon->SetSprite(ResourceManager::instance->ResolveResourceSprite(id));
        }
    });
    amount.MatchSome([this](int32_t value) {
        if (Amount) {
            Amount->SetText(std::to_string(value));
        }
    });
}
