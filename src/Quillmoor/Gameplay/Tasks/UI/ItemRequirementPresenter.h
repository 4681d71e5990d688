#pragma once

#include <memory>

#include "Platform/Core/Event.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Quillmoor/Gameplay/Tasks/UI/IItemRequirementPresenter.h"

namespace Tarnwick::Quillmoor::Items {
class IItemsController;
class ItemSpriteCatalog;
}  // namespace Tarnwick::Quillmoor::Items

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

// A required item: its icon, named "ItemRequirement(<type><level>)", and a ready mark; a tap opens the
// item's information screen.
class ItemRequirementPresenter : public Platform::Engine::Component, public IItemRequirementPresenter {
public:
    // Unset: the game context's item sprite catalog.
    std::shared_ptr<Items::ItemSpriteCatalog> ItemCatalog;
    Platform::Engine::ObjectRef<Platform::Ui::Image> ItemImage;
    // Optional.
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> ReadyIndicator;

    // Raised on every SetItemReady, also when nothing changed.
    [[nodiscard]] Platform::Event<bool>& ReadyStateChanged() { return *readyStateChanged_; }

    void Initialize(std::shared_ptr<const Data::ItemData> item) override;
    void HandleItemUpdated(std::shared_ptr<const Data::ItemData> item) override;
    void SetItemReady(bool on) override;

    [[nodiscard]] const std::shared_ptr<const Data::ItemData>& Model() const { return model; }

    void OnClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowIcon();

    Platform::Engine::ObjectRef<Platform::Ui::Button> button;
    std::shared_ptr<const Data::ItemData> model;
    // Resolved from the game context on the first tap and kept.
    std::shared_ptr<Items::IItemsController> itemsController;
    Platform::Engine::RuntimeOnly<Platform::Event<bool>> readyStateChanged_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> click_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
