#pragma once

#include <memory>

#include "Common/Option/Option.h"

namespace Tarnwick::Time {
class ITimeProvider;
}

namespace Tarnwick::Quillmoor::VIP {

class IReadOnlyVIPSave;

class VIPSaveExtensions {
public:
    VIPSaveExtensions() = delete;

    // A saved expiry lies strictly ahead of the current time; false without a save.
    [[nodiscard]] static bool IsVIPPassActive(
        const Tarnwick::Common::Option<std::shared_ptr<const IReadOnlyVIPSave>>& save,
        const Time::ITimeProvider& timeProvider);
    [[nodiscard]] static bool IsVIPPassActive(const IReadOnlyVIPSave& save,
                                              const Time::ITimeProvider& timeProvider);
};

}  // namespace Tarnwick::Quillmoor::VIP
