#pragma once

#include <string>

namespace Tarnwick::Quillmoor::Cheats {

// A tester's note of another player to look at; nothing reads it yet.
struct EditorCheatData {
    std::string TargetPlayerId;
};

}  // namespace Tarnwick::Quillmoor::Cheats
