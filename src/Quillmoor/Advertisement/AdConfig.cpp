/*
 * Turns the raw values of an ad row into what its readers see, and maps the JSON keys to the
 * private fields. Blank placement names and missing or disabled limits come out as empty Options,
 * so callers have one kind of absence to handle.
 */
#include "Quillmoor/Advertisement/AdConfig.h"

#include <algorithm>

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/Advertisement/AdConfigExtensions.h"

namespace Tarnwick::Quillmoor::Advertisement {

Platform::TimeSpan AdLimitConfigAttribute::CooldownDuration() const {
    return Platform::TimeSpan::FromSeconds(cooldownDurationSeconds_);
}

// The contract is built once, on the first call, and the returned reference stays valid
// afterwards. The key strings must match the configuration's spelling.
const Platform::Json::ClassContract<AdLimitConfigAttribute>& AdLimitConfigAttribute::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<AdLimitConfigAttribute>()
            .Field("IsEnabled", &AdLimitConfigAttribute::isEnabled_)
            .Field("CooldownDurationSeconds", &AdLimitConfigAttribute::cooldownDurationSeconds_);
    return contract;
}

Tarnwick::Common::Option<std::string> AdConfig::PlacementName() const {
    // Blank means only spaces or the characters from tab to carriage return (codes 9 to 13); an
    // empty string counts too, as all_of is true on an empty range. A name such as " shop " is
    // returned with its spaces, untrimmed.
    const bool blank = std::all_of(placementName_.begin(), placementName_.end(),
                                   [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    return blank ? Tarnwick::Common::Option<std::string>()
                 : Tarnwick::Common::Option<std::string>(placementName_);
}

Tarnwick::Common::Option<std::shared_ptr<const IAdLimitConfigAttribute>> AdConfig::Limit() const {
    return AdConfigExtensions::ToInterfaceOption(limit_);
}

const Platform::Json::ClassContract<AdConfig>& AdConfig::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<AdConfig>()
                                     .Field("Identifier", &AdConfig::identifier_)
                                     .Field("IsEnabled", &AdConfig::isEnabled_)
                                     .Field("PlacementName", &AdConfig::placementName_)
                                     .Field("Limit", &AdConfig::limit_);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Advertisement
