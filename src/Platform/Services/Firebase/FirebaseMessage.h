#pragma once

#include <map>
#include <string>

namespace Platform::Services::Firebase {

// A push message that reached the device while the game runs.
struct FirebaseMessage {
    std::string MessageId;
    std::string From;
    std::map<std::string, std::string> Data;
};

}  // namespace Platform::Services::Firebase
