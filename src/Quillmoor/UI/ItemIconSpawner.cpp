/*
 * Draws an item as one or more overlapping pictures under a target and can lay an invisible button
 * over them. SpawnItemIcons clears the target, creates the pictures, adjusts each for the state of
 * the board cell and finally moves them into the pattern from IconLayout. Drawing also has a side
 * effect: it can mark the item discovered through the shared discovery controller. The services
 * are optional, and each is tested before it is used. CreateChainButton adds another child to its
 * target, so on a shared target it has to run after SpawnItemIcons, which removes all children.
 */
#include "Quillmoor/UI/ItemIconSpawner.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "Platform/Async/Forget.h"
#include "Platform/Core/Random.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/IItemDiscoveryController.h"
#include "Quillmoor/Items/IItemsController.h"
#include "Quillmoor/Items/ItemPresenter.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"

namespace Tarnwick::Quillmoor::UI {

namespace {

using Platform::Engine::Vector2;

constexpr const char* kIconName = "Icon";
constexpr const char* kExtraIconName = Items::ItemPresenter::ExtraIconName;
constexpr const char* kDefaultBoxSprite = "Board/Box";

struct AnchorBox {
    Vector2 min;
    Vector2 max;
};

// Where each of `count` pictures sits in its frame, in creation order; more than five all fill it.
std::vector<AnchorBox> IconLayout(int count) {
    // Boxes are fractions of the frame with y pointing up. Each corner box takes about two thirds
    // of both sides, so neighbours overlap between 0.33 and 0.66.
    const AnchorBox topLeft{{0, 0.33F}, {0.66F, 1}};
    const AnchorBox topRight{{0.33F, 0.33F}, {1, 1}};
    const AnchorBox bottomLeft{{0, 0}, {0.66F, 0.66F}};
    const AnchorBox bottomRight{{0.33F, 0}, {1, 0.66F}};
    const AnchorBox full{{0, 0}, {1, 1}};
    switch (count) {
        case 2:
            return {topLeft, bottomRight};
        case 3:
            // The first picture gets the whole width of the upper part, so the three form a
            // triangle.
            return {{{0, 0.33F}, {1, 1}}, bottomLeft, bottomRight};
        case 4:
            return {topLeft, topRight, bottomLeft, bottomRight};
        case 5:
            // The fifth is created last and is therefore drawn over the four corners.
            return {topLeft, topRight, bottomLeft, bottomRight, {{0.2F, 0.2F}, {0.8F, 0.8F}}};
        default:
            // Covers 0, 1 and 6 or more: a count of 7 gives seven full boxes on top of each other.
            // The max stops a negative count from turning into a huge unsigned size.
            return std::vector<AnchorBox>(static_cast<std::size_t>(std::max(count, 0)), full);
    }
}

// With zero offsets the picture's edges lie exactly on its anchors, so it scales with the frame.
void Place(Platform::Ui::RectTransform& rect, const AnchorBox& box) {
    rect.SetAnchorMin(box.min);
    rect.SetAnchorMax(box.max);
    rect.SetOffsetMin(Vector2(0, 0));
    rect.SetOffsetMax(Vector2(0, 0));
}

}  // namespace

ItemIconSpawner::ItemIconSpawner(Services services) : services_(std::move(services)) {}

// A null item means the picture is not on a board cell: the locked, boxed and webbed looks are
// then skipped and discovery alone remains. With an item, locked is tested before boxed, and
// neither of the two reaches the discovery step.
void ItemIconSpawner::SpawnItemIcons(Platform::Engine::Transform& target,
                                     const Gameplay::Data::ItemData& itemData, Board::Item* item,
                                     bool dontDiscover,
                                     const Platform::Engine::GameObject* shineTemplate) const {
    using Platform::Ui::Image;
    using Platform::Ui::RectTransform;
    const auto& discovery = services_.itemDiscoveryController;
    // At once, so a redraw replaces the pictures and the item's own stays the first child.
    for (int i = target.ChildCount() - 1; i >= 0; --i) {
        // Going from the last child to the first keeps the remaining indices valid, because each
        // destroyed child leaves the list at once.
        Platform::Engine::Object::DestroyImmediate(&target.GetChild(i)->GetGameObject());
    }
    const auto catalog =
        services_.itemSpriteCatalog ? services_.itemSpriteCatalog : Items::ItemSpriteCatalog::OfGameContext();
    // Without a catalogue the sprite stays empty, and the picture is switched off at the end of
    // the loop unless a web overlay supplies one.
    const Platform::Ui::SpritePtr itemSprite =
        catalog != nullptr ? catalog->SpriteForView(itemData.GetId()) : Platform::Ui::SpritePtr();
    const auto& record = itemData.itemDataVariables;
    const auto* board = services_.itemManager.get();
    // No extra icons gives one picture, three extra icons give four.
    const int count = itemData.extraIcons + 1;
    std::vector<RectTransform*> pictures;
    for (int index = 0; index < count; ++index) {
        auto* picture =
            Platform::Engine::GameObject::Create(index == 0 ? kIconName : kExtraIconName, &target);
        auto& rect = picture->AddComponent<RectTransform>();
        auto& image = picture->AddComponent<Image>();
        image.SetSprite(itemSprite);
        // The first picture stands for the item under a pointer (scripts aim at it); the rest let it through.
        image.SetRaycastTarget(index == 0);
        image.SetPreserveAspect(true);
        // Fills the frame for now. The boxed case returns before the final placement and keeps
        // this size.
        rect.Stretch();
        pictures.push_back(&rect);
        if (item != nullptr) {
            image.SetColor(Platform::Ui::Color::White());
            if (record && record->webbed && board != nullptr) {
                // The tint and overlay come before the lock test, so on a webbed cell that is also
                // locked black replaces the tint.
                image.SetColor(board->GetTileWebbedOverlayColor(*item));
                if (const auto overlay = board->GetTileWebbedOverlaySprite(*item); !overlay.empty()) {
                    image.SetSprite(Platform::Ui::Sprite::Create(overlay));
                }
            }
            if (item->locked) {
                image.SetColor(Platform::Ui::Color::Black());
            } else if (record && record->boxed) {
                // One box picture, stretched over the frame, and nothing else.
                const auto& boxes = item->boxSprites;
                // The box is drawn at random on each call, so a redraw may show another one of the
                // item's boxes.
                image.SetSprite(boxes.empty()
                                    ? Platform::Ui::Sprite::Create(kDefaultBoxSprite)
                                    : boxes[static_cast<std::size_t>(Platform::Random::Shared().Range(
                                          0, static_cast<int>(boxes.size())))]);
                image.SetColor(Platform::Ui::Color::White());
                // Leaves at the first picture, so a boxed item with extra icons still shows a
                // single box.
                return;
            } else if (!dontDiscover && discovery) {
                // Asked before the item is marked below; the other way round, a new item would
                // already count as discovered and the tap effect would not show.
                if (!discovery->IsItemDiscovered(itemData) && itemData.ReadyToSpawn()) {
                    item->ShowTapEffect();
                }
                discovery->SetItemDiscovered(itemData);
                if (itemData.Collectable && item->Presenter != nullptr) {
                    // Runs inside the loop, so a collectable with extra icons has the effect added
                    // to each of its pictures.
                    item->Presenter->AddShiningEffect(*picture, shineTemplate);
                }
            }
        } else if (!dontDiscover && discovery) {
            discovery->SetItemDiscovered(itemData);
        }
        // Runs after the state changes above, so it judges the final sprite and not the one first
        // assigned.
        image.SetEnabled(image.GetSprite() != nullptr);
    }
    // The layout has one box per picture: 2 to 5 are listed explicitly and the default builds as
    // many as asked for. A new pattern must keep this match, since the loop indexes without a
    // check.
    const auto layout = IconLayout(count);
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        Place(*pictures[index], layout[index]);
    }
}

Platform::Engine::GameObject& ItemIconSpawner::CreateChainButton(
    Platform::Engine::Transform& target, std::shared_ptr<const Gameplay::Data::ItemData> targetData) const {
    auto* button = Platform::Engine::GameObject::Create("ChainButton", &target);
    auto& rect = button->AddComponent<Platform::Ui::RectTransform>();
    rect.Stretch();
    auto& hitArea = button->AddComponent<Platform::Ui::Image>();
    // Alpha 0 hides the image, yet it still gives the button an area to be tapped.
    hitArea.SetColor(Platform::Ui::Color(1, 1, 1, 0));
    auto& click = button->AddComponent<Platform::Ui::Button>();
    click.OnClick().AddListener(
        [controller = services_.itemsController, ct = services_.ct, item = std::move(targetData)] {
            if (controller) {
                Platform::Async::Forget(controller->ShowItemInfoPopup(item, ct));
            }
        });
    return *button;
}

}  // namespace Tarnwick::Quillmoor::UI
