/*
 * Keeps an effect over the cell or object it is linked to, and decides when it goes. StickTo
 * stores the link and the type; Update then picks a handler by type each frame. The three drag
 * hovers read the cell under the pointer and grow or shrink, with sizedFull holding which of the
 * two came last; every other type follows its link. Most endings only set goingToDestroy, which
 * LateUpdate acts on after that frame's update.
 */
#include "Quillmoor/VisualEffects/LinkedEffect.h"

#include <algorithm>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Backpack/IBackpackController.h"
#include "Quillmoor/Board/Controls.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/MergeRules.h"
#include "Quillmoor/Gameplay/Data/BackpackAttribute.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Data/TimeSkipAttribute.h"
#include "Quillmoor/Items/ItemPresenter.h"
#include "Quillmoor/PlayerResources/IResourceManager.h"
#include "Quillmoor/VisualEffects/EffectSpawner.h"

namespace Tarnwick::Quillmoor::VisualEffects {

namespace {

using Board::Item;
using Board::MergeRules;
using Platform::Engine::Vector3;

// Where an object is seen: the centre of its rectangle, else its position (canvas units).
Vector3 CentreOf(const Platform::Engine::Transform& transform) {
    // A rectangle's position is that of its pivot, so its local centre is converted instead. For a
    // rectangle 100 wide with the pivot on its left edge, that is the point 50 to the right of the
    // position.
    if (const auto* rect = dynamic_cast<const Platform::Ui::RectTransform*>(&transform)) {
        const auto centre = rect->GetRect().Center();
        return rect->TransformPoint(Vector3(centre.x, centre.y, 0));
    }
    return transform.Position();
}

// The cell's icon object, else the cell.
const Platform::Engine::Transform& ObjectOf(const Item& cell) {
    return cell.Presenter != nullptr ? cell.Presenter->GetTransform() : cell.GetTransform();
}

// Null without a board, so callers must check the result before using the cell.
Item* CellUnderPointer(const Board::IItemManager* manager) {
    return manager != nullptr ? manager->GetNearestItem(Board::Controls::WorldPointUnderPointer(), -1)
                              : nullptr;
}

bool IsBackpack(const Item& cell) {
    return cell.ItemData() != nullptr &&
           MergeRules::ContainsAttribute<Gameplay::Data::BackpackAttribute>(cell.ItemData().get());
}

// The manager is only asked about two different cells that both exist; an item held over its own
// cell does not count as a merge.
bool Mergeable(const Board::IItemManager* manager, const Item* dragged, const Item* target) {
    return manager != nullptr && dragged != nullptr && target != nullptr && dragged != target &&
           manager->AreItemsMergable(dragged, target);
}

}  // namespace

LinkedEffect::LinkedEffect() = default;
LinkedEffect::LinkedEffect(const LinkedEffect& other) = default;
LinkedEffect::~LinkedEffect() = default;

// Each of the three may be null, as they are injected as optional, so every use checks first.
void LinkedEffect::Setup(std::shared_ptr<Backpack::IBackpackController> backpackController,
                         std::shared_ptr<Board::IItemManager> itemManager,
                         std::shared_ptr<Board::IControls> controls) {
    backpackController_ = std::move(backpackController);
    itemManager_ = std::move(itemManager);
    controls_ = std::move(controls);
}

// The type is left alone: a new effect stays at 0, so UpdateFollower runs it and its count of 0
// does not end it.
void LinkedEffect::StickTo(Platform::Engine::GameObject& object, Vector3 delta) {
    targetObj = &object;
    deltaPosition = delta;
}

// Hovers start hidden, with sizedFull matching the zero scale, so that the first valid target
// makes them grow.
void LinkedEffect::StickTo(Item& item, Vector3 delta, int32_t linkType, int32_t count) {
    deltaPosition = delta;
    StickTo(item, linkType, count);
    if (type == MergeHover || type == TextHover || type == BackpackDrop) {
        GetTransform().SetLocalScale(Vector3(0, 0, 0));
        sizedFull = false;
    }
}

// Scale and sizedFull are not touched here, so a hover that is stuck again keeps its size. The
// count is ignored for types other than GeneratorTap.
void LinkedEffect::StickTo(Item& item, int32_t linkType, int32_t count) {
    target = item.Presenter != nullptr ? item.Presenter->GetIconParent() : nullptr;
    targetItem = &item;
    type = linkType;
    if (type == GeneratorTap) {
        countOfActions = count;
    }
}

void LinkedEffect::SpawningEnded() {
    if (type == GeneratorGlow || type == GeneratorTap) {
        goingToDestroy = true;
    }
}

// With a count of 2, the second spawn brings it to 0 and the next UpdateFollower flags the effect
// to go.
void LinkedEffect::SpawnedSingleItem() {
    if (type == GeneratorTap) {
        countOfActions -= 1;
    }
}

void LinkedEffect::ScaleTo(float scale) {
    auto& transform = GetTransform();
    Platform::Tween::Tweens::Kill(&transform);
    Platform::Tween::Scale(transform, scale, ScaleSeconds)
        .SetEase(Platform::Tween::Ease::Linear)
        .SetUnscaledTime();
}

// The position must already be in canvas units; only deltaPosition is converted here.
void LinkedEffect::MoveTo(Vector3 canvasPosition, bool withDelta) {
    GetTransform().SetPosition(withDelta ? canvasPosition + EffectSpawner::WorldToCanvas(deltaPosition)
                                         : canvasPosition);
}

void LinkedEffect::FocusBackpack(Item& cell) {
    if (itemManager_) {
        itemManager_->OpenBackpack();
    }
    // The effect's own animation starts again on each focus.
    GetGameObject().SetActive(false);
    GetGameObject().SetActive(true);
    MoveTo(CentreOf(ObjectOf(cell)), true);
    ScaleTo(1);
}

// Clears sizedFull itself, whereas for FocusBackpack the caller has set it beforehand.
void LinkedEffect::DefocusBackpack() {
    if (itemManager_) {
        itemManager_->CloseBackpack();
    }
    sizedFull = false;
    ScaleTo(0);
}

void LinkedEffect::Update() {
    switch (type) {
        case BackpackDrop:
            UpdateBackpackDrop();
            break;
        case TextHover:
            UpdateTextHover();
            break;
        case MergeHover:
            UpdateMergeHover();
            break;
        // Followers return early, so letting go of the pointer does not end them as it ends the
        // hovers.
        default:
            UpdateFollower();
            return;
    }
    if (Platform::Engine::Input::GetPointerUp()) {
        goingToDestroy = true;
    }
}

// Here sizedFull means that the pointer's stay on a backpack has been handled, even when there was
// no room. That keeps the shake to one per entry, and leaving runs DefocusBackpack in both cases.
void LinkedEffect::UpdateBackpackDrop() {
    const Item* dragged = controls_ ? controls_->DraggedItem() : nullptr;
    Item* cell = CellUnderPointer(itemManager_.get());
    // IsEmpty is tested before ItemData is dereferenced, so an empty cell never reaches that call.
    if (cell == nullptr || cell->IsEmpty() || dragged == nullptr || cell->ItemData()->UsabilityBlocked()) {
        if (sizedFull) {
            DefocusBackpack();
        }
        return;
    }
    if (!IsBackpack(*cell)) {
        if (sizedFull) {
            DefocusBackpack();
        }
        return;
    }
    const bool draggingBackpack = IsBackpack(*dragged);
    if (!sizedFull && !draggingBackpack) {
        // Once per entry onto the backpack.
        sizedFull = true;
        if (backpackController_ && backpackController_->HasRoom()) {
            FocusBackpack(*cell);
        } else {
            cell->ShakeIcon();
        }
    }
    if (sizedFull && draggingBackpack) {
        DefocusBackpack();
    }
}

// Showing the text takes two things: the linked item has a time skip and the hovered one has data
// but no time skip (`shows`), and the two can merge. The text is already written when only the
// first holds, but the effect grows only with both.
void LinkedEffect::UpdateTextHover() {
    Item* hovered = CellUnderPointer(itemManager_.get());
    if (hovered == nullptr) {
        return;
    }
    MoveTo(CentreOf(ObjectOf(*hovered)), true);
    const Item* linked = targetItem.Get();
    const bool mergeable = Mergeable(itemManager_.get(), linked, hovered);
    const auto skip =
        linked != nullptr && linked->ItemData() != nullptr
            ? MergeRules::GetAttribute<Gameplay::Data::TimeSkipAttribute>(linked->ItemData().get())
            : nullptr;
    const bool shows =
        skip != nullptr && hovered->ItemData() != nullptr &&
        !MergeRules::ContainsAttribute<Gameplay::Data::TimeSkipAttribute>(hovered->ItemData().get());
    if (shows) {
        if (auto* spawner = EffectSpawner::instance) {
            spawner->SetTextHoverText(
                "-" + PlayerResources::IResourceManager::SecondsToString(skip->SkipMinutes * 60));
        }
        if (!sizedFull && mergeable) {
            sizedFull = true;
            auto& transform = GetTransform();
            *scaleInTween = Platform::Tween::Scale(transform, 1.0F, ScaleSeconds)
                                .SetEase(Platform::Tween::Ease::Linear)
                                .SetUnscaledTime();
        }
    }
    // Unlike the other hovers this one vanishes at once. The grow tween is completed before the
    // scale is set to zero; the other way round, completing it would bring the text back to full
    // size.
    if (sizedFull && !(shows && mergeable)) {
        scaleInTween->Complete();
        sizedFull = false;
        GetTransform().SetLocalScale(Vector3(0, 0, 0));
    }
}

// Stays on the linked cell, not on the one under the pointer, and leaves out the delta. Without a
// linked cell nothing is mergeable, so the effect shrinks.
void LinkedEffect::UpdateMergeHover() {
    const Item* linked = targetItem.Get();
    if (linked != nullptr) {
        MoveTo(CentreOf(ObjectOf(*linked)), false);
    }
    const bool mergeable = Mergeable(itemManager_.get(), linked, CellUnderPointer(itemManager_.get()));
    if (mergeable && !sizedFull) {
        sizedFull = true;
        ScaleTo(1);
    } else if (!mergeable && sizedFull) {
        sizedFull = false;
        ScaleTo(0);
    }
}

void LinkedEffect::UpdateFollower() {
    const Item* cell = targetItem.Get();
    const auto* object = targetObj.Get();
    // With no cell there is no linkedEffects list to leave, so the object is destroyed directly
    // instead of through Remove. An inactive object counts as gone only when there is no cell
    // either.
    if (cell == nullptr && (object == nullptr || !object->ActiveInHierarchy())) {
        Platform::Engine::Object::Destroy(&GetGameObject());
        return;
    }
    if (cell != nullptr && object == nullptr) {
        // The icon parent is preferred; it is null when the cell had no presenter at the time of
        // StickTo.
        if (const auto* icons = target.Get()) {
            MoveTo(CentreOf(*icons), true);
        } else {
            MoveTo(CentreOf(ObjectOf(*cell)), true);
        }
    }
    // A glow has no count to run out, so it is left out here and waits for SpawningEnded.
    if (countOfActions < 1 && type != GeneratorGlow) {
        goingToDestroy = true;
    }
    // When both links are set, the object decides the position.
    if (object != nullptr) {
        MoveTo(CentreOf(object->GetTransform()), true);
    }
}

void LinkedEffect::LateUpdate() {
    // Type 2 is never removed here, even when flagged.
    if (!goingToDestroy || type == 2) {
        return;
    }
    // Lets the shrink finish first; the flag stays set, so this is tested again each frame. The
    // magnitude covers all three axes: a uniform scale of 0.005 gives about 0.0087 and passes.
    if (type == BackpackDrop && GetTransform().LocalScale().Magnitude() > 0.01F) {
        return;
    }
    Remove();
}

// Takes the effect off its cell's list before destroying it, and drops entries whose effect is
// already gone in the same pass.
void LinkedEffect::Remove() {
    if (auto* cell = targetItem.Get()) {
        std::erase_if(cell->linkedEffects, [this](const Platform::Engine::ObjectRef<LinkedEffect>& effect) {
            return effect.Get() == this || effect.Get() == nullptr;
        });
    }
    Platform::Engine::Object::Destroy(&GetGameObject());
}

}  // namespace Tarnwick::Quillmoor::VisualEffects
