#pragma once

#include <string_view>

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::Quillmoor::PlayerLevel::StoreLevel {

// The level-info screen's template: "Background" (a dimmer that closes it), "Content" with the title,
// "LevelText", "ExperienceText", "ExperienceSlider", the next level's "Rewards", "VIPStatus" and
// "CloseButton".
class StoreLevelInfoUITemplate {
public:
    StoreLevelInfoUITemplate() = delete;

    static constexpr std::string_view Address = "UIRoots/StoreLevelInfoUIRoot.prefab";
    static constexpr std::string_view TitleTerm = "LevelInfo/Title";
    static constexpr std::string_view RewardsTerm = "LevelInfo/NextLevelRewards";

    static void Build(Platform::Engine::GameObject& root);
    static void Register();
};

}  // namespace Tarnwick::Quillmoor::PlayerLevel::StoreLevel
