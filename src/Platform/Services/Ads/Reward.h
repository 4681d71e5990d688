#pragma once

#include <string>

namespace Platform::Services::Ads {

// What a rewarded ad pays, as the network tells it; the game reads neither field.
struct Reward {
    std::string Type;
    double Amount = 0;
};

}  // namespace Platform::Services::Ads
