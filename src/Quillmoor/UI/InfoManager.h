#pragma once

#include "Platform/Engine/Component.h"

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Tarnwick::Quillmoor::Board {
class Item;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}

namespace Tarnwick::Quillmoor::UI {

// The main scene's info singleton: knows the meta view (popups, notifications) and the board view.
class InfoManager : public Platform::Engine::Component {
public:
    static InfoManager* instance;

    // Carries the notification handler and the task popup.
    Platform::Engine::GameObject* metaView = nullptr;
    Platform::Engine::GameObject* gridView = nullptr;

    // The town view (true) or the board view; both stay as the scene has them until the main screen lands.
    void ToggleMetaScreen(bool on);
    void ChangeBgGraphic(int index);

    // Draws an item's pictures into `target`: its own image is the first, and each of the definition's
    // `extraIcons` adds one beside it. A board cell's item shows black while the cell is locked, the web
    // tint while webbed and a box while boxed.
    void SpawnItemIcons(Platform::Engine::Transform& target, const Gameplay::Data::ItemData& itemData,
                        const Board::Item* cell = nullptr, bool dontDiscover = false) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tarnwick::Quillmoor::UI
