#include "Common/Caching/CompositeCacheValidator.h"

#include <stdexcept>
#include <utility>

namespace Tarnwick::Common {

CompositeCacheValidator::CompositeCacheValidator(
    std::vector<std::shared_ptr<const ICacheValidator>> validators)
    : validators_(std::move(validators)) {
    for (const auto& validator : validators_) {
        if (!validator) {
            throw std::invalid_argument("CompositeCacheValidator takes no null validator");
        }
    }
}

CompositeCacheValidator::CompositeCacheValidator(
    std::initializer_list<std::shared_ptr<const ICacheValidator>> validators)
    : CompositeCacheValidator(std::vector<std::shared_ptr<const ICacheValidator>>(validators)) {}

bool CompositeCacheValidator::IsValid() const {
    for (const auto& validator : validators_) {
        if (!validator->IsValid()) {
            return false;
        }
    }
    return true;
}

}  // namespace Tarnwick::Common
