/*
 * Declares a debug row whose parts are filled in by its template builder and whose click
 * subscriptions last until the view is destroyed.
 */
#pragma once

#include <vector>

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Cheats/DebugSystem/DebugControlViewBase.h"
#include "Quillmoor/Events/Cheats/IEventsDebugControl.h"

namespace Platform::Ui {
class Button;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::Events {

// The events control's title and its two buttons: end the events now, or in two minutes.
class EventsDebugControlView final : public DebugSystem::DebugControlViewBase<IEventsDebugControl> {
public:
    // Shared by the registration and the template provider, so both follow a change made here.
    static constexpr const char* TemplatePath = "Events/Cheats/EventsDebugControl";

    EventsDebugControlView() = default;
    EventsDebugControlView(const EventsDebugControlView&) = default;

    static void RegisterTemplate();

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Ui::Text> Title;
    Platform::Engine::ObjectRef<Platform::Ui::Button> ResetEventButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CompleteEventsInTwoMinutesButton;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetUp();

    // Set by the first enable that has a control; it keeps later enables from subscribing the
    // buttons a second time.
    Platform::Engine::RuntimeOnly<bool> setUp_;
    // Holds the click subscriptions; their handlers point back at this view, so they must not
    // outlive it.
    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> listeners_;
};

}  // namespace Tarnwick::Quillmoor::Events
