#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "Common/Caching/ICacheValidator.h"
#include "Common/Logging/TWDebug.h"

namespace Tarnwick::Common {

// A known value kept while its validator holds. It is a validator itself (valid while its own validator
// is), so it can guard another entry or join a composite.
template <class TValue>
class CachedValue final : public ICacheValidator {
public:
    CachedValue(TValue value, std::shared_ptr<const ICacheValidator> validator)
        : value_(std::move(value)), validator_(std::move(validator)) {
        if (!validator_) {
            throw std::invalid_argument("CachedValue needs a validator");
        }
    }

    // Reading a stale entry is allowed; it warns and gives the stored value.
    [[nodiscard]] const TValue& Value() const {
        if (!IsValid()) {
            TWDebug::LogWarning("Attempting to get cached task result of invalid cached task.");
        }
        return value_;
    }

    [[nodiscard]] bool IsValid() const override { return validator_->IsValid(); }

private:
    TValue value_;
    std::shared_ptr<const ICacheValidator> validator_;
};

}  // namespace Tarnwick::Common
