#pragma once

#include "Common/Caching/IInvalidatableCacheValidator.h"

namespace Tarnwick::Common {

// Valid until InvalidateCache; nothing makes it valid again.
class OnDemandCacheValidator final : public IInvalidatableCacheValidator {
public:
    OnDemandCacheValidator() = default;

    [[nodiscard]] bool IsValid() const override { return isValid_; }
    void InvalidateCache() override { isValid_ = false; }

private:
    bool isValid_ = true;
};

}  // namespace Tarnwick::Common
