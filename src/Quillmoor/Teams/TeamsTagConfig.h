/*
 * Holds one team tag as plain public fields for JsonContract() to bind, and shows it to the rest
 * of the game through the read-only ITeamsTagConfig.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Teams/FeaturedTagAttribute.h"
#include "Quillmoor/Teams/ITeamsTagConfig.h"

namespace Tarnwick::Quillmoor::Teams {

// A row of the configuration table "TeamsTagsConfig".
class TeamsTagConfig final : public ITeamsTagConfig {
public:
    std::string identifier;
    // A row that never sets it counts as index 0, which TeamsTagsBitmaskHelper maps to bit 0.
    int32_t index = 0;
    std::string localizationIdentifier;
    std::optional<FeaturedTagAttribute> featuredTagAttribute;

    // The reference points into this row, so it must not be kept longer than the row itself.
    [[nodiscard]] const std::string& Identifier() const override { return identifier; }
    [[nodiscard]] int32_t Index() const override { return index; }
    [[nodiscard]] const std::string& LocalizationIdentifier() const override {
        return localizationIdentifier;
    }
    // Only with an attribute that is switched on.
    [[nodiscard]] bool IsFeatured() const override {
        return featuredTagAttribute.has_value() && featuredTagAttribute->IsEnabled;
    }

    static const Platform::Json::ClassContract<TeamsTagConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Teams
