#pragma once

#include <memory>

#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/IItemFactoryProduct.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/ItemFactoryBaseComponent.h"

namespace Platform::Engine {
class GameObject;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ISpawnableData;
}

namespace Tarnwick::Quillmoor::Items::UI {

// Makes the view of one generator output under its own object: an item icon loads the item, a resource
// widget loads the resource with its amount.
class SpawnableDataPresenterFactoryComponent
    : public Quillmoor::UI::ReactiveUtilities::ItemFactoryBaseComponent<
          std::shared_ptr<const Gameplay::Data::ISpawnableData>,
          Quillmoor::UI::ReactiveUtilities::IItemFactoryProduct> {
public:
    class Product final : public Quillmoor::UI::ReactiveUtilities::IItemFactoryProduct {
    public:
        explicit Product(Platform::Engine::GameObject* sceneObject) : sceneObject_(sceneObject) {}
        [[nodiscard]] Platform::Engine::GameObject* SceneObject() const override {
            return sceneObject_.Get();
        }

    private:
        Platform::Engine::ObjectRef<Platform::Engine::GameObject> sceneObject_;
    };

    // std::out_of_range for an output of no kind (from the template provider).
    [[nodiscard]] std::shared_ptr<Quillmoor::UI::ReactiveUtilities::IItemFactoryProduct> Create(
        const std::shared_ptr<const Gameplay::Data::ISpawnableData>& spawnable) override;
};

}  // namespace Tarnwick::Quillmoor::Items::UI
