/*
 * Builds the row template of the events debug view and runs the view itself. RegisterTemplate
 * hands Build to the resources, and Build creates the title and buttons and stores them in the
 * view's fields. From then on OnEnable drives the view: the first enable that finds a control
 * subscribes the buttons, and each enable with a control refreshes the title. Clicks go straight
 * to the control.
 */
#include "Quillmoor/Events/Cheats/EventsDebugControlView.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Cheats/DebugSystem/DebugViewTemplateParts.h"

namespace Tarnwick::Quillmoor::Events {

namespace {

using DebugSystem::DebugViewTemplateParts;
using Platform::Engine::Vector2;

void Build(Platform::Engine::GameObject& root) {
    DebugViewTemplateParts::Row(root, 190);
    // The component is added before the parts so that each created part can be stored directly in
    // its field.
    auto& view = root.AddComponent<EventsDebugControlView>();
    auto& t = root.GetTransform();
    view.Title = &DebugViewTemplateParts::Caption(t, "Title", Vector2(900, 60), Vector2(0, 55),
                                                  Platform::Ui::TextAnchor::MiddleLeft, 38);
    view.ResetEventButton = &DebugViewTemplateParts::SmallButton(t, "ResetEventButton", "Reset Events",
                                                                 Vector2(440, 84), Vector2(-230, -35));
    view.CompleteEventsInTwoMinutesButton = &DebugViewTemplateParts::SmallButton(
        t, "CompleteEventsInTwoMinutesButton", "Complete In 2 Min", Vector2(440, 84), Vector2(230, -35));
}

}  // namespace

void EventsDebugControlView::RegisterTemplate() {
    // Repeated calls are harmless: a path that already has a template keeps it.
    if (!Platform::Engine::Resources::HasTemplate(TemplatePath)) {
        Platform::Engine::Resources::RegisterTemplate(TemplatePath, &Build);
    }
}

void EventsDebugControlView::OnEnable() {
    const auto& control = Control();
    // Without a control nothing is marked as set up, so a later enable can still do the whole
    // setup.
    if (!control) {
        return;
    }
    if (!setUp_.Get()) {
        SetUp();
    }
    if (auto* title = Title.Get()) {
        title->SetText(control->Name());
    }
}

void EventsDebugControlView::OnDestroy() {
    // The click handlers capture this, so their subscriptions are dropped with the view.
    listeners_.Get().clear();
}

void EventsDebugControlView::SetUp() {
    setUp_.Get() = true;
    auto& listeners = listeners_.Get();
    if (auto* button = ResetEventButton.Get()) {
        listeners.push_back(button->OnClick().Subscribe([this] {
            // The control is fetched at click time, not captured during setup, so a click acts on
            // the current one and does nothing when there is none.
            if (const auto& control = Control()) {
                control->ResetEvents();
            }
        }));
    }
    if (auto* button = CompleteEventsInTwoMinutesButton.Get()) {
        listeners.push_back(button->OnClick().Subscribe([this] {
            if (const auto& control = Control()) {
                control->CompleteEventInTwoMinutes();
            }
        }));
    }
}

}  // namespace Tarnwick::Quillmoor::Events
