#pragma once

#include <memory>
#include <string_view>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Platform::Engine {
class GameObject;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class TaskData;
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

    // Stand-in until the task screen: always the town map.
    [[nodiscard]] virtual bool IsOnMapView() const { return true; }
    // Stand-in until the task screen: there is no list to rebuild.
    virtual void HandleTaskChainAccepted(std::string_view /*taskChainID*/) {}
    // Stand-in until the task screen: there is no list to rebuild.
    virtual void RefreshTaskList() {}
    // Stand-in until the town map: a claim completes at once, a portrait click does nothing.
    virtual void FocusMap(const std::shared_ptr<Gameplay::Tasks::TaskData>& task, bool autoFocus,
                          Platform::Engine::GameObject* disableObject);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
