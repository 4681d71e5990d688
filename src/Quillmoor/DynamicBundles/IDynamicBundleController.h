#pragma once

#include <string_view>

#include "Common/Option/Option.h"
#include "Quillmoor/DynamicBundles/DynamicBundleDataConfig.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

// The offers made for the player's state.
class IDynamicBundleController {
public:
    virtual ~IDynamicBundleController() = default;

    virtual void Initialize() = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<DynamicBundleDataConfig> GetBundleConfig(
        std::string_view id) const = 0;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
