/*
 * Supplies the items as shared pointers to const, so a caller can keep an entry alive on its own
 * but cannot change it through the pointer.
 */
#pragma once

#include <memory>
#include <vector>

namespace Tarnwick::Quillmoor::Gameplay::Data {

class IItemData;

// The item catalogue, in table order.
class IItemsConfig {
public:
    virtual ~IItemsConfig() = default;

    [[nodiscard]] virtual std::vector<std::shared_ptr<const IItemData>> ItemConfigs() const = 0;

protected:
    IItemsConfig() = default;
    IItemsConfig(const IItemsConfig&) = default;
    IItemsConfig& operator=(const IItemsConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Data
