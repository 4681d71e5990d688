#pragma once

namespace Platform::Assets {

// How the assets of several keys are combined.
enum class MergeMode {
    None,          // as UseFirst
    UseFirst,      // the assets of the first key that has any
    Union,         // the assets of any key
    Intersection,  // only the assets every key names
};

}  // namespace Platform::Assets
