#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/Sprite.h"

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Tarnwick::Quillmoor::Board {
class Item;
}

// A collected resource flying to the header.
class Flyer;

namespace Tarnwick::Quillmoor::VisualEffects {

class LinkedEffect;

// What the board, the tutorials, the task screen and the resource flights ask of the scene's effects.
// Positions are board world units.
class IEffectSpawner {
public:
    virtual ~IEffectSpawner() = default;

    // The tap-me effect over a generator, gone after its first spawned item.
    virtual LinkedEffect* SpawnTapItemEffect(Board::Item& item) = 0;
    // Drag feedback on the dragged item.
    virtual void SpawnHoverEffect(Board::Item& item) = 0;
    virtual void SpawnTextHover(Board::Item& item) = 0;
    virtual void SpawnArrowIndicator(Board::Item& item) = 0;
    // A tap text following `target`, moved by `deltaPos`; on the screen canvas when `spawnOnUI`.
    virtual LinkedEffect* SpawnTapTextEffect(Platform::Engine::GameObject& target, int32_t type,
                                             int32_t count, Platform::Engine::Vector3 deltaPos,
                                             bool spawnOnUI) = 0;
    // The revealed box's icon growing and fading over it.
    virtual void SpawnUnlockEffect(Platform::Engine::GameObject& target) = 0;
    // At a UI transform's place.
    virtual void SpawnFluff(const Platform::Engine::Transform& at) = 0;
    virtual void SpawnShine(const Platform::Engine::Transform& at) = 0;
    virtual void MergeEffect(Platform::Engine::Vector3 location) = 0;
    // A text rising over `location` that shrinks and fades over `duration` seconds.
    virtual void SpawnText(const std::string& text, Platform::Engine::Vector3 location, float duration) = 0;

    // `amount` of the legacy resource `type` flying from `start` to `end`; cancelling `ct` destroys it.
    virtual ::Flyer* SpawnFlyer(int32_t type, int32_t amount, Platform::Engine::Vector3 start,
                                Platform::Engine::Vector3 end, Platform::Ui::SpritePtr sprite = nullptr,
                                Tarnwick::Common::Option<Platform::Engine::Vector3> scaleFactor = {},
                                Platform::Async::CancellationToken ct = {}) = 0;
    // The spawned flyers still in the air.
    [[nodiscard]] virtual std::vector<::Flyer*> Flyers() = 0;

    // The tutorials' hand pointers: travelling from `start` to `end`, or with `clicker` tapping at `start`;
    // under `parent`'s own parent when given. Null without a template or a cell.
    virtual Platform::Engine::GameObject* SpawnPointer(Platform::Engine::Vector3 start,
                                                       Platform::Engine::Vector3 end, bool clicker,
                                                       Platform::Engine::Transform* parent) = 0;
    virtual Platform::Engine::GameObject* SpawnPointer(int32_t startIndex, int32_t endIndex,
                                                       bool clicker) = 0;
    virtual Platform::Engine::GameObject* SpawnPointer(const Board::Item& source, const Board::Item& target,
                                                       bool clicker) = 0;
    virtual Platform::Engine::GameObject* SpawnPointer(Platform::Engine::Transform& target, bool clicker) = 0;

protected:
    IEffectSpawner() = default;
    IEffectSpawner(const IEffectSpawner&) = default;
    IEffectSpawner& operator=(const IEffectSpawner&) = default;
};

}  // namespace Tarnwick::Quillmoor::VisualEffects
