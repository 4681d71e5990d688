#pragma once

#include <string>

namespace Tarnwick::Quillmoor::Advertisement {

// A shown ad opened; the local network's opening event carries nothing else.
struct AdOpeningEventArgs {
    // The mediation adapter that served the ad, at most its last 100 characters.
    std::string NetworkId;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
