#pragma once

#include <string>

namespace Platform::Services::SocialNetwork {

// How the SDK's log-in dialog ended.
struct LoginResult {
    enum class Outcome { Success, Cancelled, Error };
    Outcome outcome = Outcome::Error;
    // For Error.
    std::string error;
};

}  // namespace Platform::Services::SocialNetwork
