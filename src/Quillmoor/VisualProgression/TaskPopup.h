#pragma once

#include "Platform/Engine/Component.h"

namespace Tarnwick::Quillmoor::VisualProgression {

// The task popup; lives on the meta view. A scene placeholder until its feature lands; its members do nothing
// yet.
class TaskPopup : public Platform::Engine::Component {
public:
    static TaskPopup* instance;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
