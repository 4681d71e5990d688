#pragma once

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

// The default task card "Prefabs/UI/TaskCards/Task", 980 x 300: the portrait on the left, title and request,
// the required items, the coins they cost and the rewards, the level badge, the chain's bar with its
// reward, and the accept and claim buttons.
class TaskCardTemplate {
public:
    static constexpr const char* Path = "Prefabs/UI/TaskCards/Task";

    TaskCardTemplate() = delete;

    // Once per process; later calls do nothing.
    static void Register();
    static void Build(Platform::Engine::GameObject& root);
    // The row widgets, for other cards that show a task's wanted items and costs: a required item with its
    // ready check; an icon with its amount (`requirement`: with the check shown while the player has it).
    static void BuildRequirementWidget(Platform::Engine::GameObject& widget);
    static void BuildResourceWidget(Platform::Engine::GameObject& widget, bool requirement);
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
