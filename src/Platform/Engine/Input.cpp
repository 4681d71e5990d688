/*
 * Turns queued input events into a per-frame snapshot. The Inject methods only queue; BeginFrame
 * clears the previous frame's changes and then applies the queue in arrival order, through the
 * Apply overload for each event type. The query methods read the result, so an event injected
 * after BeginFrame shows up one frame later. Key claims sit in a separate map and hide a key from
 * the GetKey family, while the Raw forms still see it. Neither store has a lock, so all calls
 * belong on one thread.
 */
#include "Platform/Engine/Input.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

namespace Platform::Engine {

namespace {

struct MouseMove {
    Vector2 position;
};
struct MouseButton {
    int button;
    bool down;
    Vector2 position;
};
struct Scroll {
    Vector2 delta;
};
struct TouchEvent {
    int fingerId;
    TouchPhase phase;
    Vector2 position;
};
struct KeyEvent {
    KeyCode key;
    bool down;
};
struct TextEvent {
    std::string text;
};
using InputEvent = std::variant<MouseMove, MouseButton, Scroll, TouchEvent, KeyEvent, TextEvent>;

struct TouchState {
    Touch touch;
    // Kept apart from the phase because Ended overwrites Began when a tap starts and finishes
    // within one frame; the press would otherwise be lost.
    bool beganThisFrame = false;
};

// Valid buttons are 0 to 2; this also sizes the arrays below.
constexpr int kButtons = 3;

struct InputState {
    std::vector<InputEvent> queue;
    Vector2 mouse;
    // Held buttons, held keys and the mouse position last across frames. The down and up sets,
    // scroll and text cover one frame only.
    std::array<bool, kButtons> held{};
    std::array<bool, kButtons> down{};
    std::array<bool, kButtons> up{};
    Vector2 scroll;
    std::vector<TouchState> touches;
    std::unordered_set<int> keysHeld;
    std::unordered_set<int> keysDown;
    std::unordered_set<int> keysUp;
    std::string text;
};

InputState& State() {
    static InputState state;
    return state;
}

// The live claims of each key, oldest first. Apart from the input state: Reset forgets input, while a
// claim lives as long as the screen holding it.
std::unordered_map<int, std::vector<const KeyClaim*>>& Claims() {
    static std::unordered_map<int, std::vector<const KeyClaim*>> claims;
    return claims;
}

bool ValidButton(int button) {
    return button >= 0 && button < kButtons;
}

void Apply(InputState& s, const MouseMove& e) {
    s.mouse = e.position;
}

void Apply(InputState& s, const MouseButton& e) {
    s.mouse = e.position;
    // The position above still counts for a button outside the range.
    if (!ValidButton(e.button)) {
        return;
    }
    const auto b = static_cast<std::size_t>(e.button);
    // Only a change of state makes an edge, so a repeated press is ignored. A press and release in
    // one frame set both down and up and leave held false.
    if (e.down && !s.held[b]) {
        s.held[b] = true;
        s.down[b] = true;
    } else if (!e.down && s.held[b]) {
        s.held[b] = false;
        s.up[b] = true;
    }
}

void Apply(InputState& s, const Scroll& e) {
    s.scroll += e.delta;
}

void Apply(InputState& s, const TouchEvent& e) {
    auto it = std::find_if(s.touches.begin(), s.touches.end(),
                           [&](const TouchState& t) { return t.touch.fingerId == e.fingerId; });
    // A second Began for a finger already listed changes nothing.
    if (e.phase == TouchPhase::Began) {
        if (it == s.touches.end()) {
            s.touches.push_back({Touch{e.fingerId, e.position, {}, TouchPhase::Began}, true});
        }
        return;
    }
    if (it == s.touches.end()) {
        return;  // a finger we never saw go down
    }
    // Sums the movement of the whole frame and must run before the position is replaced. A finger
    // going from x 10 to 14 and then 20 ends with a delta of 10.
    it->touch.deltaPosition += e.position - it->touch.position;
    it->touch.position = e.position;
    // A move does not hide a Began from the same frame, but an end or cancel replaces any phase.
    if (e.phase == TouchPhase::Moved && it->touch.phase != TouchPhase::Began) {
        it->touch.phase = TouchPhase::Moved;
    } else if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
        it->touch.phase = e.phase;
    }
}

void Apply(InputState& s, const KeyEvent& e) {
    const int key = static_cast<int>(e.key);
    // Repeated down events for a held key add no new press, and a release without a known press is
    // dropped.
    if (e.down && !s.keysHeld.contains(key)) {
        s.keysHeld.insert(key);
        s.keysDown.insert(key);
    } else if (!e.down && s.keysHeld.contains(key)) {
        s.keysHeld.erase(key);
        s.keysUp.insert(key);
    }
}

void Apply(InputState& s, const TextEvent& e) {
    s.text += e.text;
}

// The longest-present touch acts as the pointer; when it is removed, the next one takes over. The
// result points into the touch list, so it must not be kept across BeginFrame or Reset.
const TouchState* PointerTouch() {
    const InputState& s = State();
    return s.touches.empty() ? nullptr : &s.touches.front();
}

}  // namespace

Vector2 Input::PointerPosition() {
    const TouchState* touch = PointerTouch();
    return touch != nullptr ? touch->touch.position : State().mouse;
}

// While any touch exists, the pointer queries ignore the mouse; without one, button 0 stands in. A
// touch that takes over as pointer later does not count as a new press.
bool Input::GetPointerDown() {
    const TouchState* touch = PointerTouch();
    return touch != nullptr ? touch->beganThisFrame : State().down[0];
}

bool Input::GetPointer() {
    const TouchState* touch = PointerTouch();
    if (touch != nullptr) {
        return touch->touch.phase != TouchPhase::Ended && touch->touch.phase != TouchPhase::Canceled;
    }
    return State().held[0];
}

// A finished touch stays listed until the next BeginFrame, which is what lets this report the
// release.
bool Input::GetPointerUp() {
    const TouchState* touch = PointerTouch();
    if (touch != nullptr) {
        return touch->touch.phase == TouchPhase::Ended || touch->touch.phase == TouchPhase::Canceled;
    }
    return State().up[0];
}

Vector2 Input::MousePosition() {
    return State().mouse;
}

bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && State().down[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && State().held[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && State().up[static_cast<std::size_t>(button)];
}

Vector2 Input::MouseScrollDelta() {
    return State().scroll;
}

int Input::TouchCount() {
    return static_cast<int>(State().touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        throw std::out_of_range("Input::GetTouch: no touch at this index");
    }
    return touches[static_cast<std::size_t>(index)].touch;
}

bool Input::GetKeyDown(KeyCode key) {
    return !IsClaimed(key) && RawKeyDown(key);
}
bool Input::GetKey(KeyCode key) {
    return !IsClaimed(key) && RawKey(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return !IsClaimed(key) && RawKeyUp(key);
}
bool Input::RawKeyDown(KeyCode key) {
    return State().keysDown.contains(static_cast<int>(key));
}
bool Input::RawKey(KeyCode key) {
    return State().keysHeld.contains(static_cast<int>(key));
}
bool Input::RawKeyUp(KeyCode key) {
    return State().keysUp.contains(static_cast<int>(key));
}

// A claim hides the key from every GetKey caller, the claim's holder included, so the holder has
// to use the Raw forms.
bool Input::IsClaimed(KeyCode key) {
    const auto& claims = Claims();
    const auto found = claims.find(static_cast<int>(key));
    return found != claims.end() && !found->second.empty();
}

void Input::AddClaim(KeyCode key, const KeyClaim* claim) {
    Claims()[static_cast<int>(key)].push_back(claim);
}

void Input::RemoveClaim(KeyCode key, const KeyClaim* claim) {
    auto& claims = Claims();
    const auto found = claims.find(static_cast<int>(key));
    if (found == claims.end()) {
        return;
    }
    // Removes every entry of this claim, wherever it stands, so claims may end in any order.
    std::erase(found->second, claim);
    if (found->second.empty()) {
        claims.erase(found);
    }
}

// The last claim added wins. If A and then B claim a key, B is newest; once B is removed, A is
// again.
bool Input::IsNewestClaim(KeyCode key, const KeyClaim* claim) {
    const auto& claims = Claims();
    const auto found = claims.find(static_cast<int>(key));
    return found != claims.end() && !found->second.empty() && found->second.back() == claim;
}
bool Input::AnyKeyDown() {
    return !State().keysDown.empty();
}
const std::string& Input::InputString() {
    return State().text;
}

void Input::InjectMouseMove(Vector2 position) {
    State().queue.emplace_back(MouseMove{position});
}

void Input::InjectMouseButton(int button, bool down, Vector2 position) {
    State().queue.emplace_back(MouseButton{button, down, position});
}

void Input::InjectScroll(Vector2 delta) {
    State().queue.emplace_back(Scroll{delta});
}

void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
    State().queue.emplace_back(TouchEvent{fingerId, phase, position});
}

void Input::InjectKey(KeyCode key, bool down) {
    State().queue.emplace_back(KeyEvent{key, down});
}

// Copies the text, since the caller's view may be gone by the time BeginFrame reads it.
void Input::InjectText(std::string_view utf8) {
    State().queue.emplace_back(TextEvent{std::string(utf8)});
}

void Input::BeginFrame() {
    InputState& s = State();
    s.down.fill(false);
    s.up.fill(false);
    s.scroll = {};
    s.keysDown.clear();
    s.keysUp.clear();
    s.text.clear();
    // Touches that ended were visible for one frame and go before new events apply, so a reused
    // finger id can begin again.
    std::erase_if(s.touches, [](const TouchState& t) {
        return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
    });
    for (TouchState& t : s.touches) {
        t.beganThisFrame = false;
        // Stays Stationary unless an event applied below changes it.
        t.touch.phase = TouchPhase::Stationary;
        t.touch.deltaPosition = {};
    }
    // Takes the queue out before applying it, so each event is used once; the clear gives the
    // moved-from vector a known empty state.
    const std::vector<InputEvent> queue = std::move(s.queue);
    s.queue.clear();
    for (const InputEvent& event : queue) {
        std::visit([&](const auto& e) { Apply(s, e); }, event);
    }
}

// Also drops events still queued. A key held at this point gives no key-up when it is released
// later, because keysHeld no longer lists it.
void Input::Reset() {
    State() = InputState{};
}

}  // namespace Platform::Engine
