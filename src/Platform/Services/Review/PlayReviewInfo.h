#pragma once

#include <cstdint>

namespace Platform::Services::Review {

// The store's leave to show its review card once, handed from a flow request to its launch.
struct PlayReviewInfo {
    int64_t requestNumber = 0;
};

}  // namespace Platform::Services::Review
