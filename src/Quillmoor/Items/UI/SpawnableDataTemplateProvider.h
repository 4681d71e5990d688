#pragma once

#include <memory>

#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/TemplateProviderBaseComponent.h"

namespace Platform::Engine {
class GameObject;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ISpawnableData;
}

namespace Tarnwick::Quillmoor::Items::UI {

// Picks the template of a generator output by its kind: an item icon, a resource or a creator material.
class SpawnableDataTemplateProvider : public Quillmoor::UI::ReactiveUtilities::TemplateProviderBaseComponent<
                                          std::shared_ptr<const Gameplay::Data::ISpawnableData>> {
public:
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> ItemPresenter;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> CreatorCurrencyPresenter;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> ResourcePresenter;

    // std::out_of_range for an output of no kind.
    [[nodiscard]] Platform::Engine::GameObject* GetTemplate(
        const std::shared_ptr<const Gameplay::Data::ISpawnableData>& spawnable) override;
};

}  // namespace Tarnwick::Quillmoor::Items::UI
