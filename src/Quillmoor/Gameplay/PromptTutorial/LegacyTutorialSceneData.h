#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {
class Transform;
}

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

class Tutorial;

// The legacy tutorial's scene data, shipped as a content file: its step descriptions, the items generators
// give while it runs, and the paths (under the main canvas) of the controls its steps hide and show.
struct LegacyTutorialSceneData {
    static constexpr const char* ContentPath = "Tutorials/legacy-tutorial.json";

    std::vector<std::string> tutorialTexts;
    std::vector<std::string> ForceSpawns;
    std::vector<std::string> disableTransforms;

    // Bad or missing content is logged and gives no data.
    [[nodiscard]] static LegacyTutorialSceneData Parse(std::string_view json);
    [[nodiscard]] static LegacyTutorialSceneData Load();
    // Fills the scene's tutorial; a path that names nothing is logged and its entry stays empty, so the
    // other entries keep their positions.
    void ApplyTo(Tutorial& tutorial, Platform::Engine::Transform& canvas) const;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
