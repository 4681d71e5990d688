/*
 * Builds the whole object tree of a board cell in code and wires each part into the fields of an
 * ItemPresenter. Build adds the animator and scripts first, then creates the children from back to
 * front, since the order of creation is the drawing order. Small helpers make the two recurring
 * shapes: rectangles stretched over the parent and square badges pinned to a corner. Sizes derive
 * from the width of the view, so badges and their text scale with the cell. At the end the
 * optional overlays are switched off, leaving the presenter to show them.
 */
#include "Quillmoor/Items/ItemCellTemplate.h"

#include <string>

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Quillmoor/Board/BoardSwitcherLockPresenter.h"
#include "Quillmoor/Items/ItemAnimator.h"
#include "Quillmoor/Items/ItemPresenter.h"
#include "Quillmoor/Items/StarLevelPresenter.h"

namespace Tarnwick::Quillmoor::Items {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::Image;
using Platform::Ui::RectTransform;

// Badges take this share of the cell's side.
constexpr float kBadgeShare = 0.32F;

RectTransform& Stretched(GameObject& parent, const char* name, float outset = 0) {
    auto* child = GameObject::Create(name, &parent.GetTransform());
    auto& rect = child->AddComponent<RectTransform>();
    // The insets are negated so that a positive outset reaches beyond the parent: an outset of 6
    // on a 100 wide parent gives a width of 112.
    rect.Stretch(-outset, -outset, -outset, -outset);
    return rect;
}

Image& StretchedImage(GameObject& parent, const char* name, Color colour, const char* sprite = nullptr,
                      float outset = 0) {
    auto& rect = Stretched(parent, name, outset);
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetColor(colour);
    // Without a sprite the image is left as a plain tinted area.
    if (sprite != nullptr) {
        image.SetSprite(Platform::Ui::Sprite::Create(sprite));
    }
    // Overlays cover the cell, so they must not catch the pointer in place of what lies beneath.
    // CornerImage and Label do the same.
    image.SetRaycastTarget(false);
    return image;
}

// A square badge of `side` in a corner (anchor and pivot at `corner`, 0..1 on each axis).
RectTransform& Corner(GameObject& parent, const char* name, Vector2 corner, float side) {
    auto* child = GameObject::Create(name, &parent.GetTransform());
    auto& rect = child->AddComponent<RectTransform>();
    // Using the corner as both anchor and pivot with a zero offset keeps the badge inside the
    // parent, touching that corner, whatever the parent's size.
    rect.Set(corner, corner, corner, Vector2(0, 0), Vector2(side, side));
    return rect;
}

Image& CornerImage(GameObject& parent, const char* name, Vector2 corner, float side, const char* sprite) {
    auto& rect = Corner(parent, name, corner, side);
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetSprite(Platform::Ui::Sprite::Create(sprite));
    image.SetRaycastTarget(false);
    return image;
}

Platform::Ui::Text& Label(RectTransform& rect, float fontSize, Platform::Ui::TextAnchor alignment) {
    auto& text = rect.GetGameObject().AddComponent<Platform::Ui::Text>();
    text.SetFontSize(fontSize);
    text.SetFontStyle(Platform::Ui::FontStyle::Bold);
    text.SetAlignment(alignment);
    text.SetColor(Color::White());
    text.SetOutlineColor(Color(0.2F, 0.15F, 0.3F, 1));
    text.SetOutlineWidth(2);
    text.SetRaycastTarget(false);
    return text;
}

}  // namespace

ItemPresenter& ItemCellTemplate::Build(GameObject& view) {
    // The size is read once here, so badges keep it if the view is resized later, while the
    // stretched layers follow. Without a RectTransform a side of 100 is assumed. A side of 100
    // gives badges of 32.
    const auto* frame = view.GetComponent<RectTransform>();
    const float side = frame != nullptr ? frame->GetRect().width : 100.0F;
    const float badge = side * kBadgeShare;

    // ItemAnimator looks up the Animator on its own object in Awake, so the Animator has to be
    // added before it, already with its states.
    auto& animator = view.AddComponent<Platform::Engine::Animator>();
    ItemAnimator::SetupStates(animator);
    auto& itemAnimator = view.AddComponent<ItemAnimator>();
    auto& presenter = view.AddComponent<ItemPresenter>();
    presenter.Animator = &itemAnimator;

    // Behind the icons, back to front.
    auto& backpack = StretchedImage(view, "BackpackBackground", Color(0.55F, 0.4F, 0.25F, 0.55F));
    presenter.BackpackBackground = &backpack.GetGameObject();
    auto& wanted = StretchedImage(view, "ReadyForTaskBackground", Color(0.45F, 0.85F, 0.4F, 0.35F));
    presenter.ReadyForTaskBackground = &wanted.GetGameObject();
    presenter.SidesImage = &StretchedImage(view, "SidesImage", Color(1.0F, 0.85F, 0.35F, 0.35F));
    // The glow reaches 6 units past the cell on each side, so its rim shows around the icon.
    presenter.MergeHintGlow =
        &StretchedImage(view, "MergeHintGlow", Color(1.0F, 0.85F, 0.25F, 0.45F), nullptr, 6);

    // Created after the backgrounds and before the overlays, which places the icons between them.
    presenter.IconParent = &Stretched(view, "IconParent");
    // BigIcon is a container that stays active; only the image inside it is hidden at the end.
    auto& bigIcon = Stretched(view, "BigIcon");
    presenter.BigIconImage = &StretchedImage(bigIcon.GetGameObject(), "BigIconImage", Color::White());

    // Over the icons.
    presenter.BubbleImage = &StretchedImage(view, "BubbleImage", Color(1, 1, 1, 0.6F), "Icons/Bubble", 4);
    presenter.LockImage = &StretchedImage(view, "LockImage", Color(1, 1, 1, 0.8F), "Board/Web");
    presenter.Checkmark =
        &CornerImage(view, "Checkmark", Vector2(1, 0), badge, "Icons/Check").GetGameObject();
    presenter.MaxLevelIcon =
        &CornerImage(view, "MaxLevelIcon", Vector2(0.5F, 0), badge * 0.8F, "Icons/MaxLevel");
    // The slot fixes the corner and size, and the star view is then stretched to fill that slot.
    auto& star = StarLevelPresenter::Create(Corner(view, "StarLevelSlot", Vector2(0, 0), badge), badge);
    star.GetComponent<RectTransform>()->Stretch();
    presenter.StarLevelPresenter = &star;

    auto& clock = CornerImage(view, "ClockImage", Vector2(0, 1), badge, "Icons/Clock");
    presenter.ClockImage = &clock;
    // The fill is a child of the clock, so it disappears with it and needs no entry of its own in
    // the hidden list.
    auto& fill = StretchedImage(clock.GetGameObject(), "ClockFill", ItemPresenter::NormalClockFillColor);
    fill.SetType(Image::Type::Filled);
    fill.SetFillMethod(Image::FillMethod::Radial360);
    fill.SetFillOrigin(static_cast<int>(Image::Origin360::Top));
    presenter.ClockFill = &fill;

    // This badge and the next three share the corner (1, 1) and the same size. If several are
    // active at once, the one created last covers the others.
    presenter.LightningImage = &CornerImage(view, "LightningImage", Vector2(1, 1), badge, "Resources/Energy");
    presenter.InfinityIcon =
        &CornerImage(view, "InfinityIcon", Vector2(1, 1), badge, "Icons/Infinity").GetGameObject();
    presenter.SoftCurrencyIcon =
        &CornerImage(view, "SoftCurrencyIcon", Vector2(1, 1), badge, "Resources/Coins").GetGameObject();
    presenter.NonConsumingIcon =
        &CornerImage(view, "NonConsumingIcon", Vector2(1, 1), badge, "Icons/Free").GetGameObject();

    // Corner makes a square, so the width is set afterwards to fit text. With a side of 100 the
    // field becomes 50 by 32 and the font size 25.6.
    auto& amount = Corner(view, "SpawnerAmountText", Vector2(0.5F, 1), badge);
    amount.SetSizeDelta(Vector2(side * 0.5F, badge));
    presenter.SpawnerAmountText = &Label(amount, badge * 0.8F, Platform::Ui::TextAnchor::MiddleCenter);

    // As wide as the cell, 100 by 32 for a side of 100. It shares the anchor (0.5, 0) with
    // MaxLevelIcon and is drawn over it when both are shown.
    auto& action = Corner(view, "IconText", Vector2(0.5F, 0), badge);
    action.SetSizeDelta(Vector2(side, badge));
    presenter.IconText = &Label(action, badge * 0.7F, Platform::Ui::TextAnchor::MiddleCenter);

    // Just the address of a shared template is stored; no lock view is created for the cell here.
    presenter.SwitcherLockPresenterTemplate = &Board::BoardSwitcherLockPresenter::Template();

    // Runs last because it reads back fields filled above. IconParent, the star slot and
    // SpawnerAmountText are not in the list and stay active. A new overlay that should start
    // hidden has to be added here.
    for (auto* hidden :
         {&backpack.GetGameObject(), &wanted.GetGameObject(), &presenter.SidesImage->GetGameObject(),
          &presenter.MergeHintGlow->GetGameObject(), &presenter.BigIconImage->GetGameObject(),
          &presenter.BubbleImage->GetGameObject(), &presenter.LockImage->GetGameObject(),
          presenter.Checkmark.Get(), &presenter.MaxLevelIcon->GetGameObject(), &clock.GetGameObject(),
          &presenter.LightningImage->GetGameObject(), presenter.InfinityIcon.Get(),
          presenter.SoftCurrencyIcon.Get(), presenter.NonConsumingIcon.Get(),
          &presenter.IconText->GetGameObject()}) {
        hidden->SetActive(false);
    }
    return presenter;
}

}  // namespace Tarnwick::Quillmoor::Items
