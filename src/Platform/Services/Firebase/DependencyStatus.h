#pragma once

#include <string_view>

namespace Platform::Services::Firebase {

// The outcome of the start-up check of the services' dependencies.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};

// The value's name as written above ("Available", "UnavailableOther", ...).
[[nodiscard]] std::string_view ToString(DependencyStatus status);

}  // namespace Platform::Services::Firebase
