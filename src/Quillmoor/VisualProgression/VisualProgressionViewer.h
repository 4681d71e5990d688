#pragma once

#include <cstdint>
#include <string_view>

#include "Platform/Engine/Component.h"

namespace Platform::Engine {
class GameObject;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class ITaskController;
}

namespace Tarnwick::Quillmoor::VisualProgression {

// Shows the town's renovation progress. Its reveal comes with the renovation flow; the picture rule is
// here already because the task screen's preview paints with it.
class VisualProgressionViewer : public Platform::Engine::Component {
public:
    // The i-th piece of `picture` in depth-first order (the root not counted, inactive branches skipped)
    // belongs to the chain's task of level i: it is opaque when that task is completed or i is
    // `overrideComplete` (-1 for none), transparent otherwise.
    static void MatchVisualsToState(const Gameplay::Tasks::ITaskController& taskController,
                                    std::string_view chainType, Platform::Engine::GameObject& picture,
                                    int32_t overrideComplete);
    // Every active piece under `picture` opaque.
    static void RevealAll(Platform::Engine::GameObject& picture);
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
