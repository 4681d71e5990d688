#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Tween/Tween.h"
#include "Quillmoor/Board/IControls.h"
#include "Quillmoor/Board/IItemManager.h"

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Tarnwick::Quillmoor::Backpack {
class IBackpackController;
}
namespace Tarnwick::Quillmoor::Board {
class Item;
}

namespace Tarnwick::Quillmoor::VisualEffects {

// An effect stuck to a board cell (the generator glow, the tap-me effect, the drag hovers) or to another
// object, following it and going at the moment its link type says. The spawner adds and links it.
class LinkedEffect : public Platform::Engine::Component {
public:
    // Link types as the spawner passes them; 0 also for every object link. 2 and 3 are never made.
    static constexpr int32_t GeneratorGlow = 0;
    static constexpr int32_t GeneratorTap = 1;
    static constexpr int32_t MergeHover = 4;
    static constexpr int32_t TextHover = 5;
    static constexpr int32_t BackpackDrop = 6;
    // Grow and shrink of the drag hovers.
    static constexpr float ScaleSeconds = 0.15F;

    // Out of line: the references' types are only declared here.
    LinkedEffect();
    LinkedEffect(const LinkedEffect& other);
    ~LinkedEffect() override;

    // The icon parent of the followed cell's view.
    Platform::Engine::ObjectRef<Platform::Engine::Transform> target;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> targetObj;
    // Board world units added to the followed position.
    Platform::Engine::Vector3 deltaPosition;
    Platform::Engine::ObjectRef<Board::Item> targetItem;
    int32_t type = GeneratorGlow;
    int32_t countOfActions = 0;
    bool goingToDestroy = false;
    bool sizedFull = false;
    Platform::Engine::RuntimeOnly<Platform::Tween::Tween> scaleInTween;

    void Setup(std::shared_ptr<Backpack::IBackpackController> backpackController,
               std::shared_ptr<Board::IItemManager> itemManager = nullptr,
               std::shared_ptr<Board::IControls> controls = nullptr);
    using InjectMethod = Platform::Di::InjectMethod<
        &LinkedEffect::Setup, Platform::Di::Optional<Backpack::IBackpackController>,
        Platform::Di::Optional<Board::IItemManager>, Platform::Di::Optional<Board::IControls>>;

    void StickTo(Platform::Engine::GameObject& object, Platform::Engine::Vector3 delta);
    // The drag hovers (4, 5, 6) start at scale zero; a tap effect lasts `count` spawns.
    void StickTo(Board::Item& item, Platform::Engine::Vector3 delta, int32_t linkType, int32_t count);
    // The same keeping the current delta (the board re-sticks effects when two cells swap them).
    void StickTo(Board::Item& item, int32_t linkType, int32_t count);
    // The generator stopped spawning (or a tutorial ends its tap text): glows and tap effects go.
    void SpawningEnded();
    // The tapped generator gave one item.
    void SpawnedSingleItem();
    // The dragged item hovers over the backpack `cell`: the board opens it and the effect grows there.
    void FocusBackpack(Board::Item& cell);
    void DefocusBackpack();

protected:
    void Update() override;
    void LateUpdate() override;

private:
    void UpdateBackpackDrop();
    void UpdateTextHover();
    void UpdateMergeHover();
    void UpdateFollower();
    void MoveTo(Platform::Engine::Vector3 canvasPosition, bool withDelta);
    void ScaleTo(float scale);
    void Remove();

    std::shared_ptr<Backpack::IBackpackController> backpackController_;
    // The board under a dragged item: its cells, merges and the backpack's hover look.
    std::shared_ptr<Board::IItemManager> itemManager_;
    std::shared_ptr<Board::IControls> controls_;
};

}  // namespace Tarnwick::Quillmoor::VisualEffects
