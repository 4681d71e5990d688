#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Quillmoor/Shop/IShopCatalogItemConfig.h"

namespace Tarnwick::Quillmoor::Shop {

// A shop catalogue: the entries a section of its group sells to players of its level range.
class IShopCatalogConfig {
public:
    virtual ~IShopCatalogConfig() = default;

    [[nodiscard]] virtual const std::string& Identifier() const = 0;
    [[nodiscard]] virtual const std::string& CatalogGroupIdentifier() const = 0;
    [[nodiscard]] virtual std::vector<std::shared_ptr<const IShopCatalogItemConfig>> Items() const = 0;
    [[nodiscard]] virtual int32_t MinLevel() const = 0;
    [[nodiscard]] virtual int32_t MaxLevel() const = 0;

protected:
    IShopCatalogConfig() = default;
    IShopCatalogConfig(const IShopCatalogConfig&) = default;
    IShopCatalogConfig& operator=(const IShopCatalogConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Shop
