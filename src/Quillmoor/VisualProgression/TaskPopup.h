#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::Quillmoor::VisualProgression {

// The task popup; lives on the meta view. A scene placeholder until its feature lands; its members do nothing
// yet.
class TaskPopup : public Platform::Engine::Component {
public:
    static TaskPopup* instance;

    // The question mark over an item not yet discovered (Silhouette).
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> SilhouetteQuestionMark;

    TaskPopup();
    TaskPopup(const TaskPopup& other);
    ~TaskPopup() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
