#pragma once

#include "Platform/Engine/Component.h"

namespace Platform::Engine {
class GameObject;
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

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tarnwick::Quillmoor::UI
