/*
 * Turns a precision into a string literal, so the returned view never dangles.
 */
#include "Platform/Services/Ads/PrecisionType.h"

namespace Platform::Services::Ads {

std::string_view PrecisionTypeName(PrecisionType precision) {
    switch (precision) {
        case PrecisionType::Estimated:
            return "Estimated";
        case PrecisionType::PublisherProvided:
            return "PublisherProvided";
        case PrecisionType::Precise:
            return "Precise";
        // Shares the final return with values cast from outside the enum.
        case PrecisionType::Unknown:
            break;
    }
    return "Unknown";
}

}  // namespace Platform::Services::Ads
