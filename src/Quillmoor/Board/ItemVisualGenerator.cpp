#include "Quillmoor/Board/ItemVisualGenerator.h"

#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Board/CellTapTarget.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Items/ItemCellTemplate.h"
#include "Quillmoor/Items/ItemPresenter.h"

namespace Tarnwick::Quillmoor::Board {

void ItemVisualGenerator::Setup(std::shared_ptr<Platform::Di::Container> container) {
    container_ = std::move(container);
    TryRegisterToContainer();
}

void ItemVisualGenerator::TryRegisterToContainer() {
    if (!container_ || container_->HasBindingId<ItemVisualGenerator>(ContextId)) {
        return;
    }
    // The scene owns the component; the container only hands out this same instance.
    container_->Bind<ItemVisualGenerator>()
        .FromInstance(std::shared_ptr<ItemVisualGenerator>(std::shared_ptr<ItemVisualGenerator>(), this))
        .WithId(ContextId);
}

void ItemVisualGenerator::GenerateIcons(float sizeX, float sizeY, Platform::Engine::Transform& tileParent,
                                        Platform::Engine::Transform& iconParent) const {
    using Platform::Ui::RectTransform;
    for (int i = 0; i < tileParent.ChildCount(); ++i) {
        auto& tile = tileParent.GetChild(i)->GetGameObject();
        // Each icon sits in a slot named like its tile (Board0/Tile_21/ItemVisual); the slot covers the
        // whole layer, so the icon is placed as on the tile layer, and it is the slot that comes to the
        // front while its icon is dragged.
        auto* slot = Platform::Engine::GameObject::Create(tile.Name(), &iconParent);
        auto& slotRect = slot->AddComponent<RectTransform>();
        slotRect.SetAnchors({0, 0}, {1, 1});
        slotRect.SetOffsetMin({0, 0});
        slotRect.SetOffsetMax({0, 0});
        auto* icon = Platform::Engine::GameObject::Create("ItemVisual", &slot->GetTransform());
        auto& rect = icon->AddComponent<RectTransform>();
        if (const auto* tileRect = tile.GetComponent<RectTransform>()) {
            // Same centre as the tile: anchors and position copied, size set.
            rect.SetAnchors(tileRect->AnchorMin(), tileRect->AnchorMax());
            rect.SetPivot(tileRect->Pivot());
            const auto tileSize = tileRect->SizeDelta();
            rect.SetAnchoredPosition(
                {tileRect->AnchoredPosition().x + (tileSize.x - sizeX) * (0.5F - tileRect->Pivot().x),
                 tileRect->AnchoredPosition().y + (tileSize.y - sizeY) * (0.5F - tileRect->Pivot().y)});
        }
        rect.SetSizeDelta({sizeX, sizeY});
        auto& presenter = Items::ItemCellTemplate::Build(*icon);
        icon->AddComponent<CellTapTarget>();
        if (auto* cell = tile.GetComponent<Item>()) {
            cell->Presenter = &presenter;
        }
    }
}

}  // namespace Tarnwick::Quillmoor::Board
