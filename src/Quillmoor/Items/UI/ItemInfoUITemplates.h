#pragma once

#include <string_view>

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::Quillmoor::Items::UI {

// The code-built templates of the three item screens. Each root holds "Background" (a dimmer that takes
// taps) and "Content" (the panel): the item screen "Title", "CloseButton", "Chain" (a four-column grid of
// twelve "ChainLink" entries, each with "Item", "Number", "Arrow", "Selected", "SelectedBackground" and
// "Star") and "Sources"; the generator screen the same with "Creates" ("FirstRow", "SecondRow") and
// "NextLevel" ("Improvements" with "FasterRecharge" and "IncreasedCapacity", and "Spawnables") in place of
// "Sources"; the star introduction "Title", "Text" and "OkButton".
class ItemInfoUITemplates {
public:
    ItemInfoUITemplates() = delete;

    static constexpr std::string_view ItemInfoAddress = "UIRoots/ItemInfoUIRoot.prefab";
    static constexpr std::string_view ItemCreatorInfoAddress = "UIRoots/ItemCreatorInfoUIRoot.prefab";
    static constexpr std::string_view StarLevelTutorialAddress = "UIRoots/ItemStarLevelTutorialUIRoot.prefab";

    static constexpr std::string_view SourcesTerm = "Items/Info/Sources";
    static constexpr std::string_view CreatesTerm = "Items/Info/Creates";
    static constexpr std::string_view NextLevelTerm = "Items/Info/NextLevel";
    static constexpr std::string_view FasterRechargeTerm = "Items/Info/FasterRecharge";
    static constexpr std::string_view IncreasedCapacityTerm = "Items/Info/IncreasedCapacity";
    static constexpr std::string_view StarLevelIntroTitleTerm = "Items/StarLevelIntro/Title";
    static constexpr std::string_view StarLevelIntroTextTerm = "Items/StarLevelIntro/Text";
    static constexpr std::string_view OkTerm = "Common/OK";

    static constexpr int ChainColumns = 4;
    static constexpr int ChainEntries = 12;

    static void BuildItemInfo(Platform::Engine::GameObject& root);
    static void BuildItemCreatorInfo(Platform::Engine::GameObject& root);
    static void BuildStarLevelTutorial(Platform::Engine::GameObject& root);
    // Registers each builder under its address, unless something answers to it already.
    static void Register();
};

}  // namespace Tarnwick::Quillmoor::Items::UI
