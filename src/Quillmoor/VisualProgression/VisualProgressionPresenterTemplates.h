#pragma once

#include <string_view>

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::Quillmoor::VisualProgression {

// The renovation pictures of the chains that use the picture screen, registered as build resources
// under VisualProgressionPresenterProvider::PresentersPath. A picture is a drawn ground with one piece per
// task (or per tasks joined by '_'), each with its own canvas group.
class VisualProgressionPresenterTemplates {
public:
    VisualProgressionPresenterTemplates() = delete;

    static constexpr std::string_view GardenRenovates = "GardenRenovates";

    // The town garden: a lawn with a seat, a tulip bed and a fountain for the last two tasks.
    static void BuildGardenRenovates(Platform::Engine::GameObject& root);
    // Registers every picture not registered yet.
    static void Register();
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
