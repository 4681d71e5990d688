#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Component.h"

namespace Platform::Engine {
class GameObject;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class ITaskController;
class TaskData;
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks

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

    // Stand-in until the renovation reveal lands: completes and pays the task at once.
    [[nodiscard]] Platform::Async::Task<> SetupAndLaunch(std::shared_ptr<Gameplay::Tasks::TaskData> task,
                                                         Platform::Async::CancellationToken ct);
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
