#pragma once

#include "Common/Caching/ICacheValidator.h"

namespace Tarnwick::Common {

class IInvalidatableCacheValidator : public ICacheValidator {
public:
    virtual void InvalidateCache() = 0;
};

}  // namespace Tarnwick::Common
