#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Common {

// The saved balances of every resource besides coins, gems, energy and experience, by id. Ids beginning
// "CUR_" are creator currencies. Kept in the order the ids first appeared, as the save writes them.
class PlayerResources {
public:
    using Amounts = std::vector<std::pair<std::string, int32_t>>;

    static constexpr std::string_view CreatorCurrencyPrefix = "CUR_";

    // 0 for an id that is not stored, also for the empty id.
    [[nodiscard]] int32_t GetResource(std::string_view id) const;
    // An id stored with 0 stays stored. Returns the stored amount.
    int32_t SetResources(std::string_view id, int32_t amount);
    // The amount may turn negative; it stops at the 32-bit limits. Both return the new amount.
    int32_t AddResources(std::string_view id, int32_t amount);
    int32_t SubtractResource(std::string_view id, int32_t amount);
    // Forgets the id; returns what it held (0 when it was not stored).
    int32_t RemoveResource(std::string_view id);

    [[nodiscard]] const Amounts& Resources() const { return resources; }
    [[nodiscard]] bool HasAnyCreatorCurrency() const;
    [[nodiscard]] std::vector<std::string> CreatorCurrencies() const;

    static const Platform::Json::ClassContract<PlayerResources>& JsonContract();

private:
    Amounts resources;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::Common
