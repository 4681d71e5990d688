/*
 * Builds the gift holder in the corner of the canvas and keeps its glow in step with the number of
 * waiting gifts. A tap goes through Collect to the item manager, which has to arrive through Setup
 * first. The holder does not count gifts itself: SetGiftsCount hands it the number. Changes of
 * count and of visibility both end in RefreshGlow, the one place that decides whether the glow
 * shows.
 */
#include "Quillmoor/Gifts/GiftHolderPresenter.h"

#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Board/Controls.h"
#include "Quillmoor/Board/IItemManager.h"

namespace Tarnwick::Quillmoor::Gifts {

using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::RectTransform;
using Platform::Ui::UiFactory;

GiftHolderPresenter& GiftHolderPresenter::Build(Platform::Engine::Transform& parent) {
    constexpr float kSide = 170;
    constexpr float kRight = 40;
    constexpr float kBottom = 40;
    auto& panel = UiFactory::CreateButton(parent, "GiftHolder", "", Vector2(kSide, kSide));
    // Anchors and pivot all lie on the parent's lower right corner, so the offset (-40, 40) leaves
    // a margin of 40 units to the right and below.
    panel.GetGameObject().GetComponent<RectTransform>()->Set(
        Vector2(1, 0), Vector2(1, 0), Vector2(1, 0), Vector2(-kRight, kBottom), Vector2(kSide, kSide));
    if (auto* image = panel.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetColor(Color(0.52F, 0.36F, 0.62F, 1.0F));
    }
    // The holder shows pictures only.
    if (auto* label = panel.GetTransform().Find("Label")) {
        Platform::Engine::Object::DestroyImmediate(&label->GetGameObject());
    }
    auto& holder = panel.GetGameObject().AddComponent<GiftHolderPresenter>();

    auto& glow =
        UiFactory::CreateImage(panel.GetTransform(), "Glow", Vector2(0, 0), Color(1.0F, 0.86F, 0.3F, 0.45F));
    // Negative insets push the glow 14 units past each side of the panel: 170 + 2 * 14 = 198
    // across.
    glow.GetComponent<RectTransform>()->Stretch(-14, -14, -14, -14);
    glow.SetRaycastTarget(false);
    holder.GiftGlow = &glow.GetGameObject();

    auto& emblem = UiFactory::CreateImage(panel.GetTransform(), "Emblem", Vector2(56, 56), Color::White(),
                                          Platform::Ui::Sprite::Create("Icons/Gift"));
    // The emblem's centre lies 8 units in and 8 down from the upper left corner, so with a half
    // size of 28 it overhangs the panel by 20.
    emblem.GetComponent<RectTransform>()->Set(Vector2(0, 1), Vector2(0, 1), Vector2(0.5F, 0.5F),
                                              Vector2(8, -8), Vector2(56, 56));
    emblem.SetRaycastTarget(false);

    auto& icons = UiFactory::CreateRect(panel.GetTransform(), "Icons");
    // Leaves 170 - 2 * 24 = 122 units across for the gift's icon.
    icons.Stretch(24, 24, 24, 24);
    holder.iconsParent = &icons.GetTransform();
    // Called once GiftGlow is set, to hide the glow that was just created.
    holder.SetGiftsCount(0);

    // The listener keeps an object reference and checks it at each tap, rather than holding on to
    // a bare `this`.
    const Platform::Engine::ObjectRef<GiftHolderPresenter> self(holder);
    panel.OnClick().AddListener([self] {
        if (auto* own = self.Get()) {
            own->Collect();
        }
    });
    return holder;
}

void GiftHolderPresenter::SetActive(bool active) {
    GetGameObject().SetActive(active);
    // Must follow the switch above, because RefreshGlow reads whether the holder is active.
    RefreshGlow();
}

void GiftHolderPresenter::SetGiftsCount(int32_t count) {
    giftsCount = count;
    RefreshGlow();
}

Platform::Engine::Transform& GiftHolderPresenter::ItemsParent() {
    return iconsParent != nullptr ? *iconsParent : GetTransform();
}

Platform::Engine::Vector3 GiftHolderPresenter::Position() const {
    // In the board's world units, as the cells measure, from the holder's centre.
    Platform::Engine::Vector3 centre = GetTransform().Position();
    // The transform's position is the pivot, which Build puts at the lower right corner. For the
    // 170 x 170 holder the middle of the rectangle is (-85, 85) from there, and TransformPoint
    // turns that into a world position.
    if (const auto* rect = GetComponent<RectTransform>(); rect != nullptr) {
        const auto middle = rect->GetRect().Center();
        centre = rect->TransformPoint(Platform::Engine::Vector3(middle.x, middle.y, 0));
    }
    return centre / Board::Controls::WorldUnit;
}

void GiftHolderPresenter::Setup(std::shared_ptr<Board::IItemManager> itemManager) {
    itemManager_ = std::move(itemManager);
}

void GiftHolderPresenter::Collect() {
    if (itemManager_) {
        itemManager_->CollectGift();
    }
}

void GiftHolderPresenter::OnEnable() {
    RefreshGlow();
}

void GiftHolderPresenter::OnDisable() {
    RefreshGlow();
}

void GiftHolderPresenter::RefreshGlow() {
    // The glow is not there yet if OnEnable runs while Build is still adding the component.
    if (GiftGlow != nullptr) {
        GiftGlow->SetActive(GetGameObject().ActiveInHierarchy() && giftsCount > 0);
    }
}

}  // namespace Tarnwick::Quillmoor::Gifts
