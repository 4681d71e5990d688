#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::UI {

// The buttons of the main screen's navigation bar, as flags. The bar that shows them comes with the main
// screen; only the flags are here so far.
enum class NavigationBarButtonsState : int32_t {
    None = 0,
    Play = 1,
    Shop = 2,
    Events = 4,
    GiftHolder = 8,
    Social = 16,
    Task = 32,
    Merger = 62,
    TaskPopup = 1,
};

[[nodiscard]] constexpr NavigationBarButtonsState operator|(NavigationBarButtonsState a,
                                                            NavigationBarButtonsState b) {
    return static_cast<NavigationBarButtonsState>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

[[nodiscard]] constexpr NavigationBarButtonsState operator&(NavigationBarButtonsState a,
                                                            NavigationBarButtonsState b) {
    return static_cast<NavigationBarButtonsState>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

// Every flag of `flags` is set in `state`.
[[nodiscard]] constexpr bool HasFlag(NavigationBarButtonsState state, NavigationBarButtonsState flags) {
    return (state & flags) == flags;
}

}  // namespace Tarnwick::Quillmoor::UI
