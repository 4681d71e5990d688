#pragma once

#include <string>

#include "Platform/Services/Ads/AdValue.h"

namespace Tarnwick::Quillmoor::Advertisement {

// The network reported what a shown ad paid.
struct AdOnPaidEventArgs {
    std::string NetworkId;
    Platform::Services::Ads::AdValue AdValue;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
