#pragma once

#include <string>
#include <utility>

namespace Tarnwick::Quillmoor::Advertisement {

// A rewarded advert of the placement finished loading.
struct AdPreloadedSignal {
    std::string PlacementId;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
