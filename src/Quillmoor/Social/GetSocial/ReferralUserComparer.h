#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Social {

// Equality of referral user ids: both present and equal character for character; a missing id equals
// nothing, not even another missing one.
class ReferralUserComparer {
public:
    [[nodiscard]] bool Equals(const Tarnwick::Common::Option<std::string>& x,
                              const Tarnwick::Common::Option<std::string>& y) const {
        return x.HasValue() && y.HasValue() && x.GetOrElse({}) == y.GetOrElse({});
    }
    [[nodiscard]] std::size_t GetHashCode(const std::string& id) const {
        return std::hash<std::string>{}(id);
    }
};

}  // namespace Tarnwick::Quillmoor::Social
