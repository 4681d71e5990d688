#include "Quillmoor/VisualProgression/TaskPopup.h"

namespace Tarnwick::Quillmoor::VisualProgression {

TaskPopup* TaskPopup::instance = nullptr;

void TaskPopup::Awake() {
    instance = this;
}

void TaskPopup::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

}  // namespace Tarnwick::Quillmoor::VisualProgression
