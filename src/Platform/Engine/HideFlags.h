/*
 * Defines object flags as a typed bit set whose operators work on the underlying integers and
 * return HideFlags.
 */
#pragma once

#include <cstdint>

namespace Platform::Engine {

// Bit flags on an object; the values are the engine's own (HideInHierarchy is 1).
enum class HideFlags : uint32_t {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    // 4 + 16 + 32: both DontSaveIn flags and DontUnloadUnusedAsset.
    DontSave = 52,
    // DontSave plus 1 and 8; HideInInspector (2) is not included.
    HideAndDontSave = 61,
};

constexpr HideFlags operator|(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr HideFlags operator&(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr HideFlags operator~(HideFlags a) {
    return static_cast<HideFlags>(~static_cast<uint32_t>(a));
}
constexpr HideFlags& operator|=(HideFlags& a, HideFlags b) {
    return a = a | b;
}
constexpr HideFlags& operator&=(HideFlags& a, HideFlags b) {
    return a = a & b;
}
// Needs every bit of flag: for DontSaveInEditor tested against DontSave, 4 & 52 is 4, so the
// answer is false.
constexpr bool HasFlag(HideFlags flags, HideFlags flag) {
    return (flags & flag) == flag;
}

}  // namespace Platform::Engine
