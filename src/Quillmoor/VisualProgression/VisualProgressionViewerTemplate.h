#pragma once

namespace Platform::Engine {
class Transform;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class TaskManager;
}

namespace Tarnwick::Quillmoor::VisualProgression {

class TransitionFader;
class VisualProgressionViewer;

// The renovation reveal's scene objects under "Popups": the viewer (dark backdrop that takes the tap, the
// picture's place, the flyers' row, the prompt, and its templates: the flyer, the finished chain's popup
// and the chain pictures, which `tasks` lists) and the white fader over everything.
class VisualProgressionViewerTemplate {
public:
    VisualProgressionViewerTemplate() = delete;

    static constexpr const char* ViewerName = "VisualProgressionViewer";
    static constexpr const char* FaderName = "TransitionFader";
    static constexpr const char* TapToPlaceTerm = "VisualProgression/TapToPlace";
    static constexpr const char* ChainCompleteTerm = "VisualProgression/ChainComplete";
    static constexpr const char* TapToContinueTerm = "General/TapToContinue";

    static VisualProgressionViewer& Build(Platform::Engine::Transform& popups,
                                          Gameplay::Tasks::TaskManager& tasks);
    // Built awake, as it hides itself and becomes the scene's fader when it wakes.
    static TransitionFader& BuildFader(Platform::Engine::Transform& popups);
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
