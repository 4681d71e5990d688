#pragma once

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {

// Base of the optional special behaviours of an item definition. A set but disabled attribute counts
// as absent everywhere.
class ItemAttribute {
public:
    virtual ~ItemAttribute() = default;

    [[nodiscard]] bool IsEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool value) { isEnabled_ = value; }

    static const Platform::Json::ClassContract<ItemAttribute>& JsonContract();

protected:
    ItemAttribute() = default;
    ItemAttribute(const ItemAttribute&) = default;
    ItemAttribute& operator=(const ItemAttribute&) = default;
    ItemAttribute(ItemAttribute&&) = default;
    ItemAttribute& operator=(ItemAttribute&&) = default;

private:
    bool isEnabled_ = false;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Data
