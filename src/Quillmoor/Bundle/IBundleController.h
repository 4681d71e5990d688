#pragma once

#include <memory>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Bundle {

namespace Data {
class IShopSaveBundle;
}

// The bundle offers.
class IBundleController {
public:
    virtual ~IBundleController() = default;

    // Saves the offer as bought now; none does nothing.
    virtual void Buy(
        const Tarnwick::Common::Option<std::shared_ptr<const Data::IShopSaveBundle>>& bundle) = 0;
};

}  // namespace Tarnwick::Quillmoor::Bundle
