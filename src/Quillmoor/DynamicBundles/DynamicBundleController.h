#pragma once

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/DynamicBundles/IDynamicBundleController.h"

namespace Tarnwick::Quillmoor::DynamicBundles {
// Stands in until the feature is built: does nothing.
class DynamicBundleController final : public IDynamicBundleController {
public:
    using Interfaces = Platform::Di::Interfaces<IDynamicBundleController>;

    void Initialize() override {}
    [[nodiscard]] Tarnwick::Common::Option<DynamicBundleDataConfig> GetBundleConfig(
        std::string_view /*id*/) const override {
        return {};
    }
    [[nodiscard]] std::vector<std::shared_ptr<const IDynamicBundle>> GetActiveBundles() const override {
        return {};
    }
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
