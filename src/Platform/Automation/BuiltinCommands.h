#pragma once

#include <optional>
#include <string_view>

#include "Platform/Engine/KeyCode.h"

namespace Platform::Automation {

class CommandRegistry;

// The automation core's commands:
//   wait N, wait-ms N, clock +SECONDS, tap X Y, drag X1 Y1 X2 Y2 [FRAMES], tap-node PATH, key NAME,
//   type TEXT, pause, resume, focus on|off, screenshot FILE.png, dump-tree FILE.json, dump-prefs FILE.json,
//   expect-node PATH, expect-text PATH TEXT, quit [CODE]
// Coordinates are screen pixels of the 1080 x 1920 canvas with the origin at the bottom-left.
class BuiltinCommands {
public:
    static void RegisterAll(CommandRegistry& registry);
    // "Escape" (or "Back"), "Return" ("Enter"), "Backspace", "Tab", "Space", "Delete", "Up", "Down",
    // "Left", "Right", "Home", "End", "PageUp", "PageDown", "F1".."F12", a letter or a digit.
    [[nodiscard]] static std::optional<Engine::KeyCode> KeyByName(std::string_view name);
};

}  // namespace Platform::Automation
