#pragma once

namespace Tarnwick::Common {

// Decides whether a cache entry may still be used. Caches never refresh themselves: the owner asks
// and replaces an entry that is no longer valid.
class ICacheValidator {
public:
    virtual ~ICacheValidator() = default;
    [[nodiscard]] virtual bool IsValid() const = 0;
};

}  // namespace Tarnwick::Common
