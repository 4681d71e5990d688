/*
 * Declares the view through which a tester drives the replay. Its public references are filled
 * while the template is built, and its private state belongs to a running instance: a flag that
 * lets the buttons be connected once, and the subscriptions made then. RegisterTemplate has to run
 * before the template path is loaded.
 */
#pragma once

#include <vector>

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Cheats/DebugSystem/DebugControlViewBase.h"
#include "Quillmoor/VisualProgression/Cheats/IVisualProgressionDebugControl.h"

namespace Platform::Ui {
class Button;
class Dropdown;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::VisualProgression {

// The chains with renovation reveals in a dropdown, a button that replays the chosen one and one that
// cancels the replay.
class VisualProgressionDebugControlView final
    : public DebugSystem::DebugControlViewBase<IVisualProgressionDebugControl> {
public:
    static constexpr const char* TemplatePath = "VisualProgression/Cheats/VisualProgressionDebugControl";

    VisualProgressionDebugControlView() = default;
    VisualProgressionDebugControlView(const VisualProgressionDebugControlView&) = default;

    static void RegisterTemplate();

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Ui::Text> Title;
    // Its option texts are passed to the control as chain ids, so they must stay unformatted.
    Platform::Engine::ObjectRef<Platform::Ui::Dropdown> Dropdown;
    Platform::Engine::ObjectRef<Platform::Ui::Button> PlayButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CancelButton;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetUp();

    // True once the buttons are connected; later enablings then refresh only the texts and the
    // list.
    Platform::Engine::RuntimeOnly<bool> setUp_;
    // Owns the click subscriptions from SetUp until OnDestroy clears them.
    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> listeners_;
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
