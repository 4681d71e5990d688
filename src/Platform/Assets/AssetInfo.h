#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Platform::Assets {

// What the catalogue knows about an asset besides how to make it: the labels it also answers to (a
// content variant, a feature tag) and, for downloadable content, its download size. An asset with a
// download size must be downloaded (explicitly or by its first load) before it can be loaded.
struct AssetInfo {
    std::vector<std::string> labels;
    int64_t downloadBytes = 0;
};

}  // namespace Platform::Assets
