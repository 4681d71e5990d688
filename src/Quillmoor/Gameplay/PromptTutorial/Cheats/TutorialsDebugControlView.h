#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Cheats/DebugSystem/DebugControlViewBase.h"
#include "Quillmoor/Gameplay/PromptTutorial/Cheats/ITutorialsDebugControl.h"

namespace Platform::Ui {
class Dropdown;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// "Default" (the factory's own choice) and each implementation by class name; picking one selects it.
class TutorialsDebugControlView final : public DebugSystem::DebugControlViewBase<ITutorialsDebugControl> {
public:
    static constexpr const char* TemplatePath = "Tutorials/Cheats/TutorialsDebugControl";
    static constexpr const char* DEFAULT_NAME = "Default";

    TutorialsDebugControlView() = default;
    TutorialsDebugControlView(const TutorialsDebugControlView&) = default;

    static void RegisterTemplate();

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Ui::Text> Title;
    Platform::Engine::ObjectRef<Platform::Ui::Dropdown> Dropdown;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    using Choices = std::vector<std::pair<std::string, Tarnwick::Common::Option<TutorialType>>>;

    void SetUp();

    // The dropdown's labels and what each selects, in the dropdown's order.
    Platform::Engine::RuntimeOnly<Choices> availableTutorials;
    Platform::Engine::RuntimeOnly<bool> setUp_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> selectionChanges_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
