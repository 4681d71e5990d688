#pragma once

#include <string_view>

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::Quillmoor::PlayerLevel {

// The level-up screen's template: "Background" (a dimmer), "Content" with the title, "OldLevelText",
// "LevelText" and "RewardsTray" (one item icon a reward), and a director with the 1 s show timeline.
class LevelUpUITemplate {
public:
    LevelUpUITemplate() = delete;

    static constexpr std::string_view Address = "UIRoots/LevelUpUIRoot.prefab";
    static constexpr std::string_view TitleTerm = "LevelUp/Title";
    static constexpr std::string_view TapTerm = "LevelUp/TapToContinue";
    static constexpr double ShowSeconds = 1.0;

    static void Build(Platform::Engine::GameObject& root);
    // Registers Build under Address, unless something answers to it already.
    static void Register();
};

}  // namespace Tarnwick::Quillmoor::PlayerLevel
