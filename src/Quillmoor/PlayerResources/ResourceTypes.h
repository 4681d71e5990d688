#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::PlayerResources {

// The resource codes of balances, prices and analytics, and the small legacy ids of the older scene code.
class ResourceTypes {
public:
    ResourceTypes() = delete;

    static constexpr std::string_view ENERGY = "EN";
    static constexpr std::string_view MONEY = "SC";
    static constexpr std::string_view GEMS = "HC";
    static constexpr std::string_view EVENT_BINGO_BALLS = "RES_BingoBalls";
    static constexpr std::string_view REAL_CURRENCY = "RC";

    // Reward name to code for the three main currencies.
    static const std::unordered_map<std::string, std::string>& VirtualCurrencyLookup();

    // 0 "experience", 1 "EN", 2 "SC", 3 "HC", 4 "RES_BingoBalls"; none for any other id.
    [[nodiscard]] static Tarnwick::Common::Option<std::string> LegacyIdToResourceType(int id);
    // The inverse for exactly those five codes (case-sensitive); −1 for anything else.
    [[nodiscard]] static int ResourceTypeToLegacyId(std::string_view code);
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
