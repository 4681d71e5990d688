#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Ui/UiEvent.h"

namespace Tarnwick::Quillmoor::UI {

// Tells listeners whenever the children of its object change (added, removed or reordered).
class TransformChildChangedTrigger : public Platform::Engine::Component {
public:
    Platform::Ui::UiEvent<> TransformChildrenChanged;

protected:
    void OnTransformChildrenChanged() override { TransformChildrenChanged.Invoke(); }
};

}  // namespace Tarnwick::Quillmoor::UI
