#pragma once

#include <string_view>

namespace Tarnwick::Quillmoor::Items {

class IItemChainSettingsAggregate {
public:
    virtual ~IItemChainSettingsAggregate() = default;

    // False, with a warning, for a chain the catalogue lacks.
    [[nodiscard]] virtual bool HasMultipleItemsInChain(std::string_view chainId) const = 0;

protected:
    IItemChainSettingsAggregate() = default;
    IItemChainSettingsAggregate(const IItemChainSettingsAggregate&) = default;
    IItemChainSettingsAggregate& operator=(const IItemChainSettingsAggregate&) = default;
};

}  // namespace Tarnwick::Quillmoor::Items
