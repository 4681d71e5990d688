/*
 * Shows either an item's pictures or one resource sprite in the icon holder, with an amount text
 * and a check mark. Both loaders begin with Clear, so at most one of itemData_ and resource_ is
 * set after a load. Services are looked up in the root container at each call; without a container
 * the main screen, sprite and provider come back null and balances read as 0.
 */
#include "Quillmoor/Items/UI/ItemIconPresenter.h"

#include <utility>

#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/IResourceManager.h"
#include "Quillmoor/Root/RootContext.h"
#include "Quillmoor/UI/IInfoManager.h"

namespace Tarnwick::Quillmoor::Items::UI {

void ItemIconPresenter::LoadItem(std::shared_ptr<const Gameplay::Data::ItemData> itemData, bool chainButton,
                                 bool showCheckmark) {
    Clear();
    if (itemData == nullptr) {
        return;
    }
    if (auto* holder = iconHolder.Get()) {
        if (const auto info = MainScreen()) {
            info->SpawnItemIcons(holder->GetTransform(), *itemData);
            if (chainButton) {
                info->CreateChainButton(holder->GetTransform(), itemData);
            }
        }
    }
    // Comes after the icons are made: SetCheckmark moves the mark to the last sibling, which would
    // not cover icons added later.
    SetCheckmark(showCheckmark);
    // Moved from last, because the calls above still read the pointer.
    itemData_ = std::move(itemData);
}

void ItemIconPresenter::LoadResource(int32_t resourceId, int32_t amount) {
    Clear();
    // Must be set before UpdateVisualisation, which takes the id from this field and not from a
    // parameter.
    resource_ = resourceId;
    auto* holder = iconHolder.Get();
    if (const auto* original = emptyImageTemplate.Get(); original != nullptr && holder != nullptr) {
        auto* image = Platform::Engine::Object::Instantiate(*original, &holder->GetTransform());
        // The copy is switched on explicitly, so the template itself can stay inactive.
        image->GetGameObject().SetActive(true);
        UpdateVisualisation(*image);
    }
    if (auto* text = amountText.Get()) {
        text->SetText(std::to_string(amount));
    }
    SetCheckmark(HasEnoughResource(resourceId, amount));
}

void ItemIconPresenter::UpdateVisualisation(Platform::Ui::Image& image) {
    // The option yields one id or none, so with no resource loaded the image keeps its sprite.
    for (const int32_t id : resource_) {
        image.SetSprite(ResolveIcon(id));
    }
}

std::shared_ptr<Quillmoor::UI::IInfoManager> ItemIconPresenter::MainScreen() {
    const auto container = Root::RootContext::Container();
    return container ? container->TryResolve<Quillmoor::UI::IInfoManager>() : nullptr;
}

Platform::Ui::SpritePtr ItemIconPresenter::ResolveIcon(int32_t resourceId) const {
    const auto container = Root::RootContext::Container();
    const auto resources = container ? container->TryResolve<PlayerResources::IResourceManager>() : nullptr;
    return resources ? resources->ResolveResourceSprite(resourceId) : nullptr;
}

// Gives 0 both without a provider and for an id that resolves to no resource code.
int32_t ItemIconPresenter::GetResourceAmount(int32_t resourceId) const {
    const auto provider = ResourceProvider();
    if (!provider) {
        return 0;
    }
    return PlayerResources::IResourceManager::ResolveResourceType(resourceId)
        .Map([&provider](const std::string& code) { return provider->GetResourcesByCode(code); })
        .GetOrElse(0);
}

// The bound is inclusive: a balance of 5 covers a wanted 5. A wanted 0 is met even without a
// provider, as 0 >= 0.
bool ItemIconPresenter::HasEnoughResource(int32_t resourceId, int32_t amount) const {
    return GetResourceAmount(resourceId) >= amount;
}

void ItemIconPresenter::SetCheckmark(bool on) {
    if (auto* mark = checkMark.Get()) {
        mark->SetActive(on);
        mark->GetTransform().SetAsLastSibling();
    }
}

void ItemIconPresenter::Clear() {
    if (auto* holder = iconHolder.Get()) {
        Platform::Engine::Transform& transform = holder->GetTransform();
        for (int index = 0; index < transform.ChildCount(); ++index) {
            Platform::Engine::GameObject& child = transform.GetChild(index)->GetGameObject();
            // The check mark may sit among the icons to be drawn over them; it stays.
            if (&child != checkMark.Get()) {
                Platform::Engine::Object::Destroy(&child);
            }
        }
    }
    if (auto* mark = checkMark.Get()) {
        mark->SetActive(false);
    }
    if (auto* text = amountText.Get()) {
        text->SetText("");
    }
    itemData_.reset();
    resource_ = {};
}

std::shared_ptr<PlayerResources::IPlayerResourceProvider> ItemIconPresenter::ResourceProvider() {
    const auto container = Root::RootContext::Container();
    return container ? container->TryResolve<PlayerResources::IPlayerResourceProvider>() : nullptr;
}

}  // namespace Tarnwick::Quillmoor::Items::UI
