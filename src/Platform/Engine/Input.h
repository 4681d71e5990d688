#pragma once

#include <string>
#include <string_view>

#include "Platform/Engine/KeyCode.h"
#include "Platform/Engine/Touch.h"
#include "Platform/Engine/Vector2.h"

namespace Platform::Engine {

class KeyClaim;

// Pointer, touch, key and text input of the current frame. Positions are screen pixels with the origin at
// the bottom-left, y up (the canvas maps them to its units). Everything arrives by injection: the window
// layer and the automation inject events, which are applied together at the start of the next frame, in
// the order injected. So a press and a release injected for one frame are both seen in that frame (down
// and up true, held false), and two presses of a key in one frame are one key-down. Main thread only.
class Input {
public:
    Input() = delete;

    // The pointer: the first touch when there is one, else the mouse with its left button.
    [[nodiscard]] static Vector2 PointerPosition();
    [[nodiscard]] static bool GetPointerDown();
    [[nodiscard]] static bool GetPointer();
    [[nodiscard]] static bool GetPointerUp();

    [[nodiscard]] static Vector2 MousePosition();
    // Buttons 0 (left), 1 (right), 2 (middle).
    [[nodiscard]] static bool GetMouseButtonDown(int button);
    [[nodiscard]] static bool GetMouseButton(int button);
    [[nodiscard]] static bool GetMouseButtonUp(int button);
    [[nodiscard]] static Vector2 MouseScrollDelta();

    [[nodiscard]] static int TouchCount();
    // Touches in the order their fingers went down; throws std::out_of_range for a bad index.
    [[nodiscard]] static Touch GetTouch(int index);

    // A key held by a KeyClaim reads as untouched here; the claim reads it.
    [[nodiscard]] static bool GetKeyDown(KeyCode key);
    [[nodiscard]] static bool GetKey(KeyCode key);
    [[nodiscard]] static bool GetKeyUp(KeyCode key);
    [[nodiscard]] static bool AnyKeyDown();
    // UTF-8 text typed this frame, for input fields.
    [[nodiscard]] static const std::string& InputString();

    static void InjectMouseMove(Vector2 position);
    static void InjectMouseButton(int button, bool down, Vector2 position);
    static void InjectScroll(Vector2 delta);
    static void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);
    static void InjectKey(KeyCode key, bool down);
    static void InjectText(std::string_view utf8);
    // Left mouse button shortcuts, as the automation and tests use them.
    static void InjectPointerDown(Vector2 position) { InjectMouseButton(0, true, position); }
    static void InjectPointerMove(Vector2 position) { InjectMouseMove(position); }
    static void InjectPointerUp(Vector2 position) { InjectMouseButton(0, false, position); }

    // Engine side: ends the last frame's per-frame states and applies the injected events.
    static void BeginFrame();
    // Forgets every state and queued event.
    static void Reset();

private:
    friend class KeyClaim;

    [[nodiscard]] static bool IsClaimed(KeyCode key);
    static void AddClaim(KeyCode key, const KeyClaim* claim);
    static void RemoveClaim(KeyCode key, const KeyClaim* claim);
    [[nodiscard]] static bool IsNewestClaim(KeyCode key, const KeyClaim* claim);
    [[nodiscard]] static bool RawKeyDown(KeyCode key);
    [[nodiscard]] static bool RawKey(KeyCode key);
    [[nodiscard]] static bool RawKeyUp(KeyCode key);
};

}  // namespace Platform::Engine
