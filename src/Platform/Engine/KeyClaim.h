#pragma once

#include "Platform/Engine/KeyCode.h"

namespace Platform::Engine {

// A modal screen's hold on a key: while a claim lives, Input reports the key neither down, held nor up to
// anyone else, and only the newest claim of the key sees it through its own reads. So an overlay that
// closes on Escape takes the press alone, whatever order the frame's updates run in. Main thread only.
class KeyClaim {
public:
    explicit KeyClaim(KeyCode key);
    KeyClaim(const KeyClaim&) = delete;
    KeyClaim& operator=(const KeyClaim&) = delete;
    ~KeyClaim();

    [[nodiscard]] bool GetKeyDown() const;
    [[nodiscard]] bool GetKey() const;
    [[nodiscard]] bool GetKeyUp() const;

private:
    [[nodiscard]] bool IsNewest() const;

    KeyCode key_;
};

}  // namespace Platform::Engine
