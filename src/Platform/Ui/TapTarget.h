#pragma once

#include <optional>
#include <string>

#include "Platform/Engine/Vector2.h"

namespace Platform::Engine {
class GameObject;
}

namespace Platform::Ui {

// Where to tap an object so the tap reaches it, for tests and the automation: the centre of its
// rectangle, provided it is active, something there takes taps, and what is on top at that point leads
// to the same handler as the object itself.
class TapTarget {
public:
    struct Result {
        std::optional<Engine::Vector2> point;  // screen pixels; none when the object cannot be tapped
        std::string problem;                   // why not, for error messages
    };
    [[nodiscard]] static Result Find(const Engine::GameObject& gameObject);
    // The screen centre of an object's rectangle (through its canvas camera); none without a rectangle.
    [[nodiscard]] static std::optional<Engine::Vector2> ScreenCenter(const Engine::GameObject& gameObject);
};

}  // namespace Platform::Ui
