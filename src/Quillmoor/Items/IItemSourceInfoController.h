/*
 * Declares the lookup from an item id to the definitions of its generators.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Tarnwick::Quillmoor::Gameplay::Data {
class IItemData;
}

namespace Tarnwick::Quillmoor::Items {

// The generators that produce an item.
class IItemSourceInfoController {
public:
    virtual ~IItemSourceInfoController() = default;

    // The shared pointers keep the returned definitions alive for the caller. The call is not
    // const, so it cannot be made through a const reference.
    [[nodiscard]] virtual std::vector<std::shared_ptr<const Gameplay::Data::IItemData>> GetItemSources(
        std::string_view itemID) = 0;

protected:
    IItemSourceInfoController() = default;
    IItemSourceInfoController(const IItemSourceInfoController&) = default;
    IItemSourceInfoController& operator=(const IItemSourceInfoController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Items
