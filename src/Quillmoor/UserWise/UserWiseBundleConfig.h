#pragma once

#include <string>

namespace Tarnwick::Quillmoor::UserWise {

// The bundle part of a live-operations remote configuration: the bundle to offer.
struct UserWiseBundleConfig {
    std::string bundleId;
};

}  // namespace Tarnwick::Quillmoor::UserWise
