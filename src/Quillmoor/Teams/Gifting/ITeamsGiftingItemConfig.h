#pragma once

#include <cstdint>
#include <string>

namespace Tarnwick::Quillmoor::Teams::Gifting {

// One row of "TeamsGiftingItemConfig": an item the request popup may offer, and in which slots.
class ITeamsGiftingItemConfig {
public:
    virtual ~ITeamsGiftingItemConfig() = default;

    [[nodiscard]] virtual const std::string& Identifier() const = 0;
    [[nodiscard]] virtual int32_t RequiredHelps() const = 0;
    [[nodiscard]] virtual bool IsForFirstSlot() const = 0;
    [[nodiscard]] virtual bool IsForSecondSlot() const = 0;
    [[nodiscard]] virtual bool IsForThirdSlot() const = 0;

protected:
    ITeamsGiftingItemConfig() = default;
    ITeamsGiftingItemConfig(const ITeamsGiftingItemConfig&) = default;
    ITeamsGiftingItemConfig& operator=(const ITeamsGiftingItemConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
