/*
 * Maps a status to a fixed name through a switch; the returned views point at string literals, so
 * they stay valid for the whole run.
 */
#include "Platform/Services/Firebase/DependencyStatus.h"

namespace Platform::Services::Firebase {

std::string_view ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a number cast to the enum that matches no enumerator; such a value reads the
    // same as UnavailableOther.
    return "UnavailableOther";
}

}  // namespace Platform::Services::Firebase
