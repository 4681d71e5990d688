#pragma once

namespace Platform::Reactive {

// The value of a stream that only says "it happened".
struct Unit {
    friend constexpr bool operator==(Unit, Unit) { return true; }
};

}  // namespace Platform::Reactive
