/*
 * Maps the legacy numeric ids to resource codes and back through one ordered table, so both
 * directions agree, and keeps a separate lookup from reward names to codes.
 */
#include "Quillmoor/PlayerResources/ResourceTypes.h"

#include <array>

namespace Tarnwick::Quillmoor::PlayerResources {

namespace {

// The position in this array is the legacy id, so moving an entry renumbers it for both
// conversions.
constexpr std::array<std::string_view, 5> kLegacyCodes{"experience", ResourceTypes::ENERGY,
                                                       ResourceTypes::MONEY, ResourceTypes::GEMS,
                                                       ResourceTypes::EVENT_BINGO_BALLS};

}  // namespace

const std::unordered_map<std::string, std::string>& ResourceTypes::VirtualCurrencyLookup() {
    static const std::unordered_map<std::string, std::string> lookup{
        {"money", std::string(MONEY)}, {"gems", std::string(GEMS)}, {"energy", std::string(ENERGY)}};
    return lookup;
}

Tarnwick::Common::Option<std::string> ResourceTypes::LegacyIdToResourceType(int id) {
    // The range is tested while the id is still signed, because the cast below would turn -1 into
    // a huge index.
    if (id < 0 || id >= static_cast<int>(kLegacyCodes.size())) {
        return Tarnwick::Common::Option<std::string>::None();
    }
    return std::string(kLegacyCodes[static_cast<std::size_t>(id)]);
}

int ResourceTypes::ResourceTypeToLegacyId(std::string_view code) {
    for (std::size_t id = 0; id < kLegacyCodes.size(); ++id) {
        if (kLegacyCodes[id] == code) {
            return static_cast<int>(id);
        }
    }
    return -1;
}

}  // namespace Tarnwick::Quillmoor::PlayerResources
