#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "Common/Caching/ICacheValidator.h"

namespace Tarnwick::Common {

// Valid while every member is; asks them in order and stops at the first invalid one. Empty is valid.
class CompositeCacheValidator final : public ICacheValidator {
public:
    explicit CompositeCacheValidator(std::vector<std::shared_ptr<const ICacheValidator>> validators);
    CompositeCacheValidator(std::initializer_list<std::shared_ptr<const ICacheValidator>> validators);

    [[nodiscard]] bool IsValid() const override;

private:
    std::vector<std::shared_ptr<const ICacheValidator>> validators_;
};

}  // namespace Tarnwick::Common
