#pragma once

#include <string>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

// What features read of one saved dynamic bundle. Times are UTC; none when the member is absent.
class IReadOnlyDynamicBundleSave {
public:
    virtual ~IReadOnlyDynamicBundleSave() = default;

    [[nodiscard]] virtual const std::string& Identifier() const = 0;
    // Offered now.
    [[nodiscard]] virtual bool IsActive() const = 0;
    // End of the current offer, or of the last one; after a purchase, the purchase time.
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> EndTime() const = 0;
    // Bought at least once; never cleared.
    [[nodiscard]] virtual bool IsBought() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> LastBoughtTime() const = 0;
    // Shown in the bundles popup while active at least once; never cleared.
    [[nodiscard]] virtual bool HasBeenSeen() const = 0;

protected:
    IReadOnlyDynamicBundleSave() = default;
    IReadOnlyDynamicBundleSave(const IReadOnlyDynamicBundleSave&) = default;
    IReadOnlyDynamicBundleSave& operator=(const IReadOnlyDynamicBundleSave&) = default;
    IReadOnlyDynamicBundleSave(IReadOnlyDynamicBundleSave&&) = default;
    IReadOnlyDynamicBundleSave& operator=(IReadOnlyDynamicBundleSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
