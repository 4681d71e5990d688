/*
 * Holds the application's focus and pause state, its event objects and a queue of injected
 * changes, all in one function-local static. The Inject calls only append to the queue; state and
 * subscribers stay untouched until DeliverQueued runs. That call takes the queue in order, updates
 * the state, tells the world's components and then raises the matching event. Reset returns
 * everything to the starting values: focused, not paused, no subscribers.
 */
#include "Platform/Engine/ApplicationEvents.h"

#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Detail/World.h"

namespace Platform::Engine {

namespace {
struct Change {
    enum class Kind { Focus, Pause, DeepLink };
    Kind kind;
    bool value = false;
    std::string link;
};

struct EventsState {
    Platform::Event<bool> focusChanged;
    Platform::Event<bool> pauseChanged;
    Platform::Event<> quitting;
    Platform::Event<const std::string&> urlOpened;
    Platform::Event<const std::string&> deepLinkActivated;
    std::vector<Change> queue;
    bool focused = true;
    bool paused = false;
};

EventsState& State() {
    static EventsState state;
    return state;
}
}  // namespace

Platform::Event<bool>& ApplicationEvents::FocusChanged() {
    return State().focusChanged;
}
Platform::Event<bool>& ApplicationEvents::PauseChanged() {
    return State().pauseChanged;
}
Platform::Event<>& ApplicationEvents::Quitting() {
    return State().quitting;
}
Platform::Event<const std::string&>& ApplicationEvents::UrlOpened() {
    return State().urlOpened;
}
Platform::Event<const std::string&>& ApplicationEvents::DeepLinkActivated() {
    return State().deepLinkActivated;
}

void ApplicationEvents::InjectFocus(bool hasFocus) {
    State().queue.push_back({Change::Kind::Focus, hasFocus, {}});
}
void ApplicationEvents::InjectPause(bool paused) {
    State().queue.push_back({Change::Kind::Pause, paused, {}});
}
void ApplicationEvents::InjectDeepLink(std::string link) {
    State().queue.push_back({Change::Kind::DeepLink, false, std::move(link)});
}

bool ApplicationEvents::IsFocused() {
    return State().focused;
}
bool ApplicationEvents::IsPaused() {
    return State().paused;
}

void ApplicationEvents::DeliverQueued() {
    EventsState& s = State();
    // Handlers may inject further changes while this loop runs. Taking the queue out first keeps
    // the iteration valid, and such changes wait for the next call.
    const std::vector<Change> queue = std::move(s.queue);
    s.queue.clear();
    detail::World& world = detail::World::Get();
    for (const Change& change : queue) {
        // The try sits inside the loop, so a std::exception ends only its own change and later
        // ones are still delivered. If the broadcast lets one out, that change's event is skipped.
        try {
            if (change.kind == Change::Kind::DeepLink) {
                s.deepLinkActivated.Invoke(change.link);
            } else if (change.kind == Change::Kind::Focus) {
                // Set before the broadcast so that IsFocused already gives the new value inside
                // callbacks. With false then true queued, the first round of callbacks sees false
                // and the second sees true.
                s.focused = change.value;
                world.BroadcastFocus(change.value);
                s.focusChanged.Invoke(change.value);
            } else {
                s.paused = change.value;
                world.BroadcastPause(change.value);
                s.pauseChanged.Invoke(change.value);
            }
        } catch (const std::exception& ex) {
            Debug::LogException(ex);
        }
    }
}

void ApplicationEvents::Reset() {
    EventsState& s = State();
    s.focusChanged.Clear();
    s.pauseChanged.Clear();
    s.quitting.Clear();
    s.urlOpened.Clear();
    s.deepLinkActivated.Clear();
    s.queue.clear();
    s.focused = true;
    s.paused = false;
}

}  // namespace Platform::Engine
