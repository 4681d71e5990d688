/*
 * Copies effect templates into the scene and gives the copies what they need to run: a link to an
 * item or object, a tween sequence, or a flyer's setup. Simple effects and floating texts go
 * through Place, which turns a world location into a canvas position; SpawnEffect adds links on
 * top of it. Flyers, hand pointers and the unlock copy are instantiated directly. Callers holding
 * a UI position convert it with CanvasToWorld first, because Place scales it up again. Spawned
 * objects can vanish at any time, so they are remembered through references that turn null, and
 * the lists of them are filtered when read.
 */
#include "Quillmoor/VisualEffects/EffectSpawner.h"

#include <algorithm>

#include "Common/Logging/TWDebug.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Backpack/IBackpackController.h"
#include "Quillmoor/Board/Controls.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/PlayerResources/IResourceManager.h"
#include "Quillmoor/Utilities/FingerPointer.h"
#include "Quillmoor/VisualEffects/EffectTemplates.h"
#include "Quillmoor/VisualEffects/Flyer.h"
#include "Quillmoor/VisualEffects/FlyerOverlayCanvas.h"
#include "Quillmoor/VisualEffects/LinkedEffect.h"
#include "Quillmoor/VisualEffects/UnlockEffect.h"

namespace Tarnwick::Quillmoor::VisualEffects {

using Platform::Engine::GameObject;
using Platform::Engine::Vector3;

EffectSpawner* EffectSpawner::instance = nullptr;

void EffectSpawner::Awake() {
    instance = this;
    EffectTemplates::FillMissing(*this);
}

void EffectSpawner::OnDestroy() {
    // Another spawner may have woken since and taken the slot; clearing it regardless would drop
    // that one.
    if (instance == this) {
        instance = nullptr;
    }
}

void EffectSpawner::Setup(std::shared_ptr<Haptics::IHapticsController> hapticsController,
                          Platform::Di::Container& container,
                          std::shared_ptr<Board::IItemManager> itemManager,
                          std::shared_ptr<PlayerResources::IFlyingResources> flyingResources,
                          std::shared_ptr<UI::IInfoManager> infoManager) {
    hapticsController_ = std::move(hapticsController);
    itemManager_ = std::move(itemManager);
    infoManager_ = std::move(infoManager);
    // Without an injected object, a pointer given earlier through SetFlyingResources stays in
    // place. The pointer is kept raw, so its owner must keep the object alive while flyers are
    // spawned.
    if (flyingResources) {
        flyingResources_ = flyingResources.get();
    }
    // Held weakly, so the spawner does not keep the container alive; AddLink locks it for each
    // link.
    container_ = container.weak_from_this();
}

// Scales all three axes and adds no offset, so world (0, 0) is canvas (0, 0). With a world unit of
// 100, (2, 3) would become (200, 300), and CanvasToWorld reverses that.
Vector3 EffectSpawner::WorldToCanvas(Vector3 world) {
    return world * Board::Controls::WorldUnit;
}

Vector3 EffectSpawner::CanvasToWorld(Vector3 canvas) {
    return canvas / Board::Controls::WorldUnit;
}

Platform::Engine::Transform& EffectSpawner::EffectsParent() const {
    if (auto* layer = EffectsLayer.Get(); layer != nullptr) {
        return *layer;
    }
    if (auto* canvas = UICanvas.Get(); canvas != nullptr) {
        return canvas->GetTransform();
    }
    return GetTransform();
}

GameObject* EffectSpawner::Place(const GameObject* effectTemplate, Vector3 location,
                                 Platform::Engine::Transform* parent) {
    if (effectTemplate == nullptr) {
        return nullptr;
    }
    GameObject* effect =
        Platform::Engine::Object::Instantiate(*effectTemplate, parent != nullptr ? parent : &EffectsParent());
    // Set after parenting and as a position rather than a local one, so the parent's own place
    // does not shift the effect.
    effect->GetTransform().SetPosition(WorldToCanvas(location));
    return effect;
}

// Injects before returning, so the link has its dependencies by the time SpawnEffect calls
// StickTo. If the container is gone, the link is still added, without injection.
LinkedEffect& EffectSpawner::AddLink(GameObject& effect) {
    auto& link = effect.AddComponent<LinkedEffect>();
    if (const auto container = container_.lock()) {
        container->Inject(link);
    }
    return link;
}

LinkedEffect* EffectSpawner::SpawnEffect(const GameObject* effectTemplate, Vector3 location, Vector3 delta,
                                         Board::Item* linkTo, int32_t linkType, int32_t count,
                                         GameObject* linkToObject, Platform::Engine::Transform* parent) {
    GameObject* effect = Place(effectTemplate, location, parent);
    if (effect == nullptr) {
        return nullptr;
    }
    LinkedEffect* result = nullptr;
    // The two links are independent: with both an item and an object given, the copy carries two
    // LinkedEffect components and the object's link is returned. Only the item's link is listed on
    // its target.
    if (linkTo != nullptr) {
        result = &AddLink(*effect);
        result->StickTo(*linkTo, delta, linkType, count);
        linkTo->linkedEffects.emplace_back(result);
    }
    if (linkToObject != nullptr) {
        result = &AddLink(*effect);
        result->StickTo(*linkToObject, delta);
    }
    return result;
}

LinkedEffect* EffectSpawner::SpawnTapItemEffect(Board::Item& item) {
    // The copy is placed at the item's own position; the lift of 0.33 world units goes to the link
    // as its delta.
    return SpawnEffect(tapTextOnItemTemplate.Get(), item.WorldPosition(), Vector3(0, 0.33F, 0), &item,
                       LinkedEffect::GeneratorTap, 1, nullptr, tapTextOnItemContainer.Get());
}

void EffectSpawner::SpawnHoverEffect(Board::Item& item) {
    SpawnEffect(hoverTemplate.Get(), item.WorldPosition(), Vector3(), &item, LinkedEffect::MergeHover, 1);
}

void EffectSpawner::SpawnTextHover(Board::Item& item) {
    // Only the latest text hover is remembered. A new one replaces the reference without
    // destroying the earlier effect, and a missing template leaves it null, which SetTextHoverText
    // tolerates.
    textHoverEffect = SpawnEffect(FreeFloatingTextTemplate.Get(), item.WorldPosition(), Vector3(0, 1, 0),
                                  &item, LinkedEffect::TextHover, 1);
}

void EffectSpawner::SetTextHoverText(const std::string& text) {
    auto* effect = textHoverEffect.Get();
    if (effect == nullptr) {
        return;
    }
    if (auto* label = effect->GetGameObject().GetComponentInChildren<Platform::Ui::Text>(true)) {
        label->SetText(text);
    }
}

void EffectSpawner::SpawnArrowIndicator(Board::Item& item) {
    SpawnEffect(arrowTemplate.Get(), item.WorldPosition(), Vector3(0, 0.44F, 0), &item,
                LinkedEffect::BackpackDrop, 0);
}

void EffectSpawner::SpawnerGlow(Board::Item& item) {
    SpawnEffect(spawnerGlow.Get(), item.WorldPosition(), Vector3(0, -0.45F, 0), &item,
                LinkedEffect::GeneratorGlow, 0);
}

LinkedEffect* EffectSpawner::SpawnTapTextEffect(GameObject& target, int32_t /*type*/, int32_t /*count*/,
                                                Vector3 deltaPos, bool spawnOnUI) {
    // The target's position is in canvas points, while SpawnEffect expects world units. The UI
    // variant starts already moved by deltaPos; the other starts on the target and leaves the
    // offset to its link. A null parent falls back to EffectsParent in Place, so both end up under
    // the same parent.
    const Vector3 at = CanvasToWorld(target.GetTransform().Position());
    return SpawnEffect(spawnOnUI ? tapTextUITemplate.Get() : tapTextTemplate.Get(),
                       spawnOnUI ? at + deltaPos : at, deltaPos, nullptr, 0, 0, &target,
                       spawnOnUI ? &EffectsParent() : nullptr);
}

void EffectSpawner::SpawnFireWorks(GameObject& target) {
    const auto width = static_cast<float>(Platform::Engine::Screen::Width());
    const Vector3 bottomMiddle = CanvasToWorld(Vector3(width * 0.5F, 0, 0));
    // The delta, not the location, carries the launch point: half the screen's width across and
    // two world units below the bottom edge. The copy itself is first placed at the world origin.
    SpawnEffect(fireWorks.Get(), Vector3(), bottomMiddle + Vector3(0, -2, 8), nullptr, 0, 0, &target);
}

void EffectSpawner::SpawnUnlockEffect(GameObject& target) {
    // The copy goes two levels up as the last sibling, so it draws over the target's own parent
    // and that parent's siblings. A target without a grandparent gets no effect.
    auto* parent = target.GetTransform().Parent();
    auto* grandparent = parent != nullptr ? parent->Parent() : nullptr;
    if (grandparent == nullptr) {
        return;
    }
    GameObject* copy = Platform::Engine::Object::Instantiate(target, grandparent);
    copy->GetTransform().SetAsLastSibling();
    // The copy hangs under a different parent than the target, so the position is carried over
    // explicitly to make the two coincide.
    copy->GetTransform().SetPosition(target.GetTransform().Position());
    copy->AddComponent<UnlockEffect>();
}

void EffectSpawner::SpawnFluff(const Platform::Engine::Transform& at) {
    Place(fluffyTemplate.Get(), CanvasToWorld(at.Position()), nullptr);
}

void EffectSpawner::SpawnShine(const Platform::Engine::Transform& at) {
    Place(shineTemplate.Get(), CanvasToWorld(at.Position()), nullptr);
}

void EffectSpawner::ConsumeDestroy(Vector3 location) {
    Place(consumeDestroy.Get(), location, nullptr);
}

void EffectSpawner::SpawnerSpawn(Vector3 location) {
    // Without an info manager there is no view to check, and the flash is shown.
    if (infoManager_ && !infoManager_->OnGridView()) {
        return;
    }
    Place(spawnFlashTemplate.Get(), location, nullptr);
}

void EffectSpawner::MergeEffect(Vector3 location) {
    Place(mergeTemplate.Get(), location, nullptr);
}

void EffectSpawner::SpawnText(const std::string& text, Vector3 location, float duration) {
    GameObject* object = Place(FreeFloatingTextTemplate.Get(), location + Vector3(0, 1, 0), nullptr);
    if (object == nullptr) {
        return;
    }
    auto* label = object->GetComponentInChildren<Platform::Ui::Text>(true);
    if (label != nullptr) {
        label->SetText(text);
    }
    // Entries of destroyed texts are dropped on each spawn, which keeps the list from growing.
    // Adding at the end afterwards keeps the oldest first.
    std::erase_if(*texts_, [](const FloatingText& shown) { return shown.object.Get() == nullptr; });
    texts_->push_back({object, text});

    Platform::Engine::Transform& transform = object->GetTransform();
    const Vector3 from = transform.Position();
    Platform::Tween::Sequence sequence = Platform::Tween::Tweens::CreateSequence();
    // The start already lies one unit above the location, so moving down by one unit ends exactly
    // there. The distance is converted because the transform works in canvas points. Both this
    // move and the shrink are inserted at time 0 and so run together.
    sequence.Insert(0, Platform::Tween::Move(transform, from - WorldToCanvas(Vector3(0, 1, 0)), duration));
    sequence.Insert(0, Platform::Tween::Scale(transform, 0.0F, duration));
    if (label != nullptr) {
        // With a duration of 3 seconds the fade starts at 1.98 and ends at 2.97, just before the
        // sequence completes. A template without a label still moves and shrinks.
        sequence.Insert(duration * 0.66F, Platform::Tween::Fade(*label, 0, duration * 0.33F));
    }
    Platform::Engine::ObjectRef<GameObject> shown(object);
    // The sequence is tied to the object, which may be destroyed by other means before the end;
    // the handler therefore looks it up again instead of capturing a raw pointer.
    sequence.SetUnscaledTime().SetLink(*object).OnComplete([shown] {
        if (auto* done = shown.Get(); done != nullptr) {
            Platform::Engine::Object::Destroy(done);
        }
    });
}

std::vector<std::string> EffectSpawner::ShownTexts() const {
    std::vector<std::string> shown;
    for (const auto& entry : *texts_) {
        // A finished text stays listed until the next SpawnText, so dead entries are skipped here.
        if (entry.object.Get() != nullptr) {
            shown.push_back(entry.text);
        }
    }
    return shown;
}

Flyer* EffectSpawner::MakeFlyer(int32_t type, int32_t amount, Vector3 start, Vector3 end,
                                Platform::Ui::SpritePtr sprite,
                                Tarnwick::Common::Option<Vector3> scaleFactor) {
    const GameObject* flyerObject = flyerTemplate.Get();
    // A template without a Flyer component counts as no template, and the callers get null.
    const Flyer* prototype = flyerObject != nullptr ? flyerObject->GetComponent<Flyer>() : nullptr;
    if (prototype == nullptr) {
        return nullptr;
    }
    Flyer* flyer = Platform::Engine::Object::Instantiate(*prototype);
    // Assigned before Setup, so the flyer already knows where to report when it is set up. Setup
    // also receives the overlay canvas, and no parent is passed to Instantiate.
    flyer->flyingResources = flyingResources_;
    flyer->Setup(hapticsController_, FlyerOverlayCanvas.Get(), start, end, type, amount, std::move(sprite),
                 scaleFactor);
    return flyer;
}

Flyer* EffectSpawner::SpawnFlyer(int32_t type, int32_t amount, Vector3 start, Vector3 end,
                                 Platform::Ui::SpritePtr sprite,
                                 Tarnwick::Common::Option<Vector3> scaleFactor,
                                 Platform::Async::CancellationToken ct) {
    // Flyers that have landed or been destroyed are removed here, on the next spawn, rather than
    // when they go.
    std::erase_if(*flyers,
                  [](const Platform::Engine::ObjectRef<Flyer>& flyer) { return flyer.Get() == nullptr; });
    Flyer* flyer = MakeFlyer(type, amount, start, end, std::move(sprite), scaleFactor);
    if (flyer == nullptr) {
        return nullptr;
    }
    flyers->emplace_back(flyer);
    // A token that can never be cancelled, such as the default one, needs no callback. Otherwise
    // the callback captures a reference, since the flyer may be gone when cancellation comes, and
    // the registration is handed to the flyer to hold.
    if (ct.CanBeCanceled()) {
        Platform::Engine::ObjectRef<GameObject> object(&flyer->GetGameObject());
        flyer->HoldUntilDestroyed(ct.Register([object] {
            if (auto* alive = object.Get(); alive != nullptr) {
                Platform::Engine::Object::DestroyImmediate(alive);
            }
        }));
    }
    return flyer;
}

void EffectSpawner::CollectFlyer(Vector3 start, Vector3 end, Platform::Ui::SpritePtr sprite) {
    static_cast<void>(MakeFlyer(PlayerResources::IResourceManager::UnlimitedEnergyFlyerType, 1, start, end,
                                std::move(sprite), {}));
}

std::vector<Flyer*> EffectSpawner::Flyers() {
    std::vector<Flyer*> alive;
    for (const auto& flyer : *flyers) {
        // The list may still contain flyers destroyed since the last spawn. The raw pointers
        // returned are good only while those flyers live, so callers should not store them.
        if (auto* existing = flyer.Get(); existing != nullptr) {
            alive.push_back(existing);
        }
    }
    return alive;
}

// ---- Hand pointers

GameObject* EffectSpawner::SpawnPointer(Vector3 start, Vector3 end, bool clicker,
                                        Platform::Engine::Transform* parent) {
    const GameObject* pointerTemplate = handPointerTemplate.Get();
    if (pointerTemplate == nullptr) {
        return nullptr;
    }
    // The given parent is really a sibling: the pointer goes beside it, under its parent. If it
    // has none, the pointer falls back to the effects' parent and keeps its place in the order.
    Platform::Engine::Transform* under = parent != nullptr ? parent->Parent() : nullptr;
    GameObject* pointer =
        Platform::Engine::Object::Instantiate(*pointerTemplate, under != nullptr ? under : &EffectsParent());
    if (under != nullptr) {
        pointer->GetTransform().SetAsLastSibling();
    }
    auto* finger = pointer->GetComponent<Utilities::FingerPointer>();
    // For a tap the caller's end is discarded: a start of (2, 3) gives an end of (2.1, 2.9). This
    // must come before the points are handed to the finger below.
    if (clicker) {
        // A tap is drawn as a short press towards the lower right.
        end = start + (Vector3(1, 0, 0) + Vector3(0, -1, 0)) * 0.1F;
    }
    if (finger != nullptr) {
        // The finger works in canvas points, so both ends are converted here, once.
        finger->startPoint = WorldToCanvas(start);
        finger->endPoint = WorldToCanvas(end);
        finger->clicker = clicker;
        if (clicker) {
            // Multiplies the speed set on the template, so a change there carries over to taps as
            // well.
            finger->speed *= 3.0F;
        }
    }
    pointer->GetTransform().SetPosition(WorldToCanvas(start));
    // The pointer begins at zero scale and is not visible until something scales it up.
    pointer->GetTransform().SetLocalScale(Vector3(0, 0, 0));
    return pointer;
}

GameObject* EffectSpawner::SpawnPointer(int32_t startIndex, int32_t endIndex, bool clicker) {
    // Without an item manager both lookups give null, so the call ends in the same warning as a
    // missing cell.
    const auto* manager = itemManager_.get();
    const Board::Item* source = manager != nullptr ? manager->GetItemWithIndex(startIndex) : nullptr;
    const Board::Item* target = manager != nullptr ? manager->GetItemWithIndex(endIndex) : nullptr;
    if (source == nullptr || target == nullptr) {
        TWDebug::LogWarning("No hand pointer from cell " + std::to_string(startIndex) + " to cell " +
                            std::to_string(endIndex) + ": the board has no such cell.");
        return nullptr;
    }
    return SpawnPointer(*source, *target, clicker);
}

GameObject* EffectSpawner::SpawnPointer(const Board::Item& source, const Board::Item& target, bool clicker) {
    return SpawnPointer(source.WorldPosition(), target.WorldPosition(), clicker, nullptr);
}

GameObject* EffectSpawner::SpawnPointer(Platform::Engine::Transform& target, bool clicker) {
    // The zero end is a filler when tapping, since the clicker branch replaces it. The target also
    // serves as the parent argument, which puts the pointer beside it.
    return SpawnPointer(CanvasToWorld(target.Position()), Vector3(0, 0, 0), clicker, &target);
}

void EffectSpawner::ClearFingers() {
    // The spawner keeps no list of its pointers, so they are found by their component. This also
    // reaches pointers made elsewhere and needs no spawner instance.
    for (auto* finger : Platform::Engine::Object::FindObjectsOfType<Utilities::FingerPointer>(true)) {
        Platform::Engine::Object::Destroy(&finger->GetGameObject());
    }
}

}  // namespace Tarnwick::Quillmoor::VisualEffects
