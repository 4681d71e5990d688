#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"
#include "Quillmoor/DynamicBundles/DynamicBundleDataConfig.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

class IDynamicBundle;

// The offers made for the player's state.
class IDynamicBundleController {
public:
    virtual ~IDynamicBundleController() = default;

    virtual void Initialize() = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<DynamicBundleDataConfig> GetBundleConfig(
        std::string_view id) const = 0;
    // The offers running now, in the order they are shown.
    [[nodiscard]] virtual std::vector<std::shared_ptr<const IDynamicBundle>> GetActiveBundles() const = 0;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
