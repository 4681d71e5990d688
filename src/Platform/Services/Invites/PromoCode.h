#pragma once

#include <map>
#include <string>

namespace Platform::Services::Invites {

// A promo code as a claim answers it.
struct PromoCode {
    std::string Code;
    std::map<std::string, std::string> Properties;
};

}  // namespace Platform::Services::Invites
