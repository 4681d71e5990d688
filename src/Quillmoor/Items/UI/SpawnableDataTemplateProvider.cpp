/*
 * Maps the kind of a generator output to one of three template references. Four resource kinds
 * share a template, and Res has its own.
 */
#include "Quillmoor/Items/UI/SpawnableDataTemplateProvider.h"

#include <stdexcept>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Quillmoor/Gameplay/Data/ISpawnableData.h"

namespace Tarnwick::Quillmoor::Items::UI {

Platform::Engine::GameObject* SpawnableDataTemplateProvider::GetTemplate(
    const std::shared_ptr<const Gameplay::Data::ISpawnableData>& spawnable) {
    using Kind = PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum;
    // A null output is treated as kind None and so ends in the same exception.
    const Kind kind = spawnable != nullptr ? spawnable->ResourceType() : Kind::None;
    switch (kind) {
        case Kind::Item:
            // An unset reference comes back as null rather than throwing, so callers must check
            // the result.
            return ItemPresenter.Get();
        case Kind::Exp:
        case Kind::Energy:
        case Kind::Money:
        case Kind::Gem:
            return ResourcePresenter.Get();
        case Kind::Res:
            return CreatorCurrencyPresenter.Get();
        case Kind::None:
            break;
    }
    // Reached by None and also by a value outside the listed kinds; the message carries its
    // number.
    throw std::out_of_range("No template for a generator output of kind " +
                            std::to_string(static_cast<int>(kind)));
}

}  // namespace Tarnwick::Quillmoor::Items::UI
