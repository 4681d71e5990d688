#pragma once

#include "Quillmoor/Time/ITimeProvider.h"

namespace Tarnwick::Time {

// The game's clock under the name most features inject; the same object as ITimeProvider.
class ITimeController : public ITimeProvider {};

}  // namespace Tarnwick::Time
