#pragma once

#include <string>
#include <unordered_map>

namespace Tarnwick::Quillmoor::Advertisement {

// Which placements have an ad playing; a placement is absent until its first show.
class AdvertisementModel {
public:
    std::unordered_map<std::string, bool> AdStatuses;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
