#pragma once

#include <cstdint>
#include <string>

namespace Tarnwick::Quillmoor::Teams::Gifting {

// Names one help request on the game server: who asked, and when, in Unix seconds exactly as the server
// sent it.
struct TeamsGiftingHelpRequestIdentifier {
    std::string RequesterUserID;
    int64_t RequestTimeValue = 0;

    friend bool operator==(const TeamsGiftingHelpRequestIdentifier&,
                           const TeamsGiftingHelpRequestIdentifier&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
