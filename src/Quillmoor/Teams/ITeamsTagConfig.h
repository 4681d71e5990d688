#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Quillmoor::Teams {

// One team tag of the configuration table "TeamsTagsConfig".
class ITeamsTagConfig {
public:
    virtual ~ITeamsTagConfig() = default;

    [[nodiscard]] virtual const std::string& Identifier() const = 0;
    // The tag's bit in the tags mask (taken modulo 64).
    [[nodiscard]] virtual int32_t Index() const = 0;
    // The localisation term of the tag's label.
    [[nodiscard]] virtual const std::string& LocalizationIdentifier() const = 0;
    [[nodiscard]] virtual bool IsFeatured() const = 0;

protected:
    ITeamsTagConfig() = default;
    ITeamsTagConfig(const ITeamsTagConfig&) = default;
    ITeamsTagConfig& operator=(const ITeamsTagConfig&) = default;
};

// Tags in their configured order.
using TeamsTagList = std::vector<std::shared_ptr<const ITeamsTagConfig>>;

}  // namespace Tarnwick::Quillmoor::Teams
