/*
 * Turns one generator output into a live view: the template provider picks the prefab, a copy is
 * placed under this component's transform, and the presenter found on the copy is loaded. The
 * returned product only refers to that copy.
 */
#include "Quillmoor/Items/UI/SpawnableDataPresenterFactoryComponent.h"

#include <stdexcept>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Quillmoor/Gameplay/Data/ISpawnableData.h"
#include "Quillmoor/Items/UI/IItemPresenter.h"
#include "Quillmoor/PlayerResources/UI/ILegacyResourcePresenter.h"

namespace Tarnwick::Quillmoor::Items::UI {

std::shared_ptr<Quillmoor::UI::ReactiveUtilities::IItemFactoryProduct>
SpawnableDataPresenterFactoryComponent::Create(
    const std::shared_ptr<const Gameplay::Data::ISpawnableData>& spawnable) {
    Platform::Engine::GameObject* original = TemplateProvider().GetTemplate(spawnable);
    // SpawnableDataTemplateProvider already throws std::out_of_range for a null output, so with it
    // this catches a template reference that was left unset.
    if (original == nullptr || spawnable == nullptr) {
        throw std::invalid_argument("No template for the generator output");
    }
    Platform::Engine::GameObject* view = Platform::Engine::Object::Instantiate(*original, &GetTransform());
    // A copy of an inactive template starts inactive too.
    if (!view->ActiveSelf()) {
        view->SetActive(true);
    }
    using Kind = PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum;
    // Items are loaded by identifier alone; only resources pass on their amount.
    if (spawnable->ResourceType() == Kind::Item) {
        if (auto* presenter = view->GetComponent<IItemPresenter>()) {
            presenter->LoadItem(spawnable->Identifier());
        }
    } else if (auto* resource = view->GetComponent<ILegacyResourcePresenter>()) {
        resource->LoadResource(spawnable->Identifier(), spawnable->Amount());
    }
    return std::make_shared<Product>(view);
}

}  // namespace Tarnwick::Quillmoor::Items::UI
