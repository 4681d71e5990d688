#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/UI/IInfoManager.h"
#include "Quillmoor/VisualEffects/Flyer.h"
#include "Quillmoor/VisualEffects/FlyerOverlayCanvas.h"
#include "Quillmoor/VisualEffects/IEffectSpawner.h"
#include "Quillmoor/VisualEffects/LinkedEffect.h"

namespace Platform::Di {
class Container;
}
namespace Tarnwick::Quillmoor::Board {
class Item;
}  // namespace Tarnwick::Quillmoor::Board
namespace Tarnwick::Quillmoor::Haptics {
class IHapticsController;
}
namespace Tarnwick::Quillmoor::PlayerResources {
class IFlyingResources;
}
namespace Tarnwick::Quillmoor::VisualEffects {

// The game scene's short-lived effects: bursts for merges, spawns and consumed items, fluff and shine,
// floating texts, and the flyers of collected resources. Positions are board world units; effects drawn
// on the screen canvas are placed at the matching canvas point. Other features take it as IEffectSpawner;
// `instance` is for this folder and the scene scripts.
class EffectSpawner : public Platform::Engine::Component, public IEffectSpawner {
public:
    static EffectSpawner* instance;

    // The screen canvas the effects are drawn on (the spawner's own object when unset), and the layer of
    // it that holds them, under the popups (the canvas itself when unset).
    Platform::Engine::ObjectRef<Platform::Ui::Canvas> UICanvas;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> EffectsLayer;
    // Effect templates; unset ones take the registered defaults (EffectTemplates) when the spawner wakes.
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> consumeDestroy;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> spawnerGlow;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> flyerTemplate;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> handPointerTemplate;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> tapTextTemplate;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> tapTextUITemplate;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> tapTextOnItemTemplate;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> spawnFlashTemplate;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> mergeTemplate;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> fireWorks;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> fluffyTemplate;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> shineTemplate;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> hoverTemplate;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> arrowTemplate;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> FreeFloatingTextTemplate;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> tapTextOnItemContainer;
    Platform::Engine::ObjectRef<Tarnwick::Quillmoor::OverlayEffects::FlyerOverlayCanvas> FlyerOverlayCanvas;

    // The container injects the linked effects the board's effects make.
    void Setup(std::shared_ptr<Haptics::IHapticsController> hapticsController,
               Platform::Di::Container& container, std::shared_ptr<Board::IItemManager> itemManager = nullptr,
               std::shared_ptr<PlayerResources::IFlyingResources> flyingResources = nullptr,
               std::shared_ptr<UI::IInfoManager> infoManager = nullptr);
    using InjectMethod =
        Platform::Di::InjectMethod<&EffectSpawner::Setup, Platform::Di::Optional<Haptics::IHapticsController>,
                                   Platform::Di::Container, Platform::Di::Optional<Board::IItemManager>,
                                   Platform::Di::Optional<PlayerResources::IFlyingResources>,
                                   Platform::Di::Optional<UI::IInfoManager>>;

    // Board world units and screen canvas points.
    [[nodiscard]] static Platform::Engine::Vector3 WorldToCanvas(Platform::Engine::Vector3 world);
    [[nodiscard]] static Platform::Engine::Vector3 CanvasToWorld(Platform::Engine::Vector3 canvas);

    // A copy of `effectTemplate` at `location`, under `parent` (the screen canvas when null). Linked to
    // `linkTo` (listed among its linked effects), and to `linkToObject` when given, each link a LinkedEffect
    // injected by the container; the result is the last link made, null without one (the template then
    // removes itself) or without a template.
    LinkedEffect* SpawnEffect(const Platform::Engine::GameObject* effectTemplate,
                              Platform::Engine::Vector3 location, Platform::Engine::Vector3 delta = {},
                              Board::Item* linkTo = nullptr, int32_t linkType = 0, int32_t count = 0,
                              Platform::Engine::GameObject* linkToObject = nullptr,
                              Platform::Engine::Transform* parent = nullptr);
    // The tap-me effect over a generator, gone after its first spawned item.
    LinkedEffect* SpawnTapItemEffect(Board::Item& item) override;
    // Drag feedback: the merge hover on the dragged item, the time-skip text over the hovered cell and the
    // arrow over the backpack item.
    void SpawnHoverEffect(Board::Item& item) override;
    void SpawnTextHover(Board::Item& item) override;
    // The text of the last text hover, while it is there.
    void SetTextHoverText(const std::string& text);
    void SpawnArrowIndicator(Board::Item& item) override;
    void SpawnerGlow(Board::Item& item);
    // A tap text following `target`, moved by `deltaPos`; on the screen canvas when `spawnOnUI`. `type`
    // and `count` mean nothing to an object link.
    LinkedEffect* SpawnTapTextEffect(Platform::Engine::GameObject& target, int32_t type, int32_t count,
                                     Platform::Engine::Vector3 deltaPos, bool spawnOnUI) override;
    // Fireworks rising from below the middle of the screen, following `target`.
    void SpawnFireWorks(Platform::Engine::GameObject& target);
    // A copy of the revealed box's icon `target` that grows and fades over it.
    void SpawnUnlockEffect(Platform::Engine::GameObject& target) override;
    // At a UI transform's place (the renovation picture's).
    void SpawnFluff(const Platform::Engine::Transform& at) override;
    void SpawnShine(const Platform::Engine::Transform& at) override;
    void ConsumeDestroy(Platform::Engine::Vector3 location);
    // Nothing while the town, not the board, is shown.
    void SpawnerSpawn(Platform::Engine::Vector3 location);
    void MergeEffect(Platform::Engine::Vector3 location) override;
    // A text that rises from one unit above `location` back down to it while it shrinks over `duration`
    // seconds, fading out over the last third; then it goes.
    void SpawnText(const std::string& text, Platform::Engine::Vector3 location, float duration) override;
    // The floating texts on screen now, oldest first.
    [[nodiscard]] std::vector<std::string> ShownTexts() const;

    // `amount` of the legacy resource `type` flying from `start` to `end`; cancelling `ct` destroys it.
    Flyer* SpawnFlyer(int32_t type, int32_t amount, Platform::Engine::Vector3 start,
                      Platform::Engine::Vector3 end, Platform::Ui::SpritePtr sprite = nullptr,
                      Tarnwick::Common::Option<Platform::Engine::Vector3> scaleFactor = {},
                      Platform::Async::CancellationToken ct = {}) override;
    // One particle of `sprite`, the collected unlimited-energy item's icon; not listed, not cancellable.
    void CollectFlyer(Platform::Engine::Vector3 start, Platform::Engine::Vector3 end,
                      Platform::Ui::SpritePtr sprite);
    // The spawned flyers still in the air.
    [[nodiscard]] std::vector<Flyer*> Flyers() override;

    // The tutorials' hand pointers (handPointerTemplate), in board world units: one travelling from `start`
    // to `end`, or with `clicker` one tapping at `start`. With a parent the pointer goes under that
    // parent's own parent, drawn last; otherwise on the screen canvas. Null without a template.
    Platform::Engine::GameObject* SpawnPointer(Platform::Engine::Vector3 start, Platform::Engine::Vector3 end,
                                               bool clicker, Platform::Engine::Transform* parent) override;
    // From the cell of one global index to the other's; null (with a warning) when either is missing.
    Platform::Engine::GameObject* SpawnPointer(int32_t startIndex, int32_t endIndex, bool clicker) override;
    Platform::Engine::GameObject* SpawnPointer(const Board::Item& source, const Board::Item& target,
                                               bool clicker) override;
    // At `target`, parented as above.
    Platform::Engine::GameObject* SpawnPointer(Platform::Engine::Transform& target, bool clicker) override;
    // Destroys every hand pointer in the scene.
    static void ClearFingers();

    // Where flyers report their particles (the scene's resource object as injected); none when unset.
    void SetFlyingResources(PlayerResources::IFlyingResources* flyingResources) {
        flyingResources_ = flyingResources;
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] Platform::Engine::Transform& EffectsParent() const;
    Platform::Engine::GameObject* Place(const Platform::Engine::GameObject* effectTemplate,
                                        Platform::Engine::Vector3 location,
                                        Platform::Engine::Transform* parent);
    LinkedEffect& AddLink(Platform::Engine::GameObject& effect);
    Flyer* MakeFlyer(int32_t type, int32_t amount, Platform::Engine::Vector3 start,
                     Platform::Engine::Vector3 end, Platform::Ui::SpritePtr sprite,
                     Tarnwick::Common::Option<Platform::Engine::Vector3> scaleFactor);

    struct FloatingText {
        Platform::Engine::ObjectRef<Platform::Engine::GameObject> object;
        std::string text;
    };

    std::shared_ptr<Haptics::IHapticsController> hapticsController_;
    std::weak_ptr<Platform::Di::Container> container_;
    std::shared_ptr<Board::IItemManager> itemManager_;
    // A generator's flash shows only while the board does.
    std::shared_ptr<UI::IInfoManager> infoManager_;
    Platform::Engine::ObjectRef<LinkedEffect> textHoverEffect;
    PlayerResources::IFlyingResources* flyingResources_ = nullptr;
    Platform::Engine::RuntimeOnly<std::vector<Platform::Engine::ObjectRef<Flyer>>> flyers;
    Platform::Engine::RuntimeOnly<std::vector<FloatingText>> texts_;
};

}  // namespace Tarnwick::Quillmoor::VisualEffects
