#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Quillmoor/DynamicBundles/DynamicBundleDataConfig.h"
#include "Quillmoor/DynamicBundles/IDynamicBundleController.h"

namespace Tarnwick::Quillmoor::Testing {

// Dynamic bundle offers by id, as the test sets them.
class FakeDynamicBundles final : public DynamicBundles::IDynamicBundleController {
public:
    std::map<std::string, DynamicBundles::DynamicBundleDataConfig> offers;
    std::vector<std::shared_ptr<const DynamicBundles::IDynamicBundle>> active;

    void Initialize() override {}
    [[nodiscard]] Tarnwick::Common::Option<DynamicBundles::DynamicBundleDataConfig> GetBundleConfig(
        std::string_view id) const override {
        const auto found = offers.find(std::string(id));
        return found == offers.end()
                   ? Tarnwick::Common::Option<DynamicBundles::DynamicBundleDataConfig>()
                   : Tarnwick::Common::Option<DynamicBundles::DynamicBundleDataConfig>(found->second);
    }
    [[nodiscard]] std::vector<std::shared_ptr<const DynamicBundles::IDynamicBundle>> GetActiveBundles()
        const override {
        return active;
    }
};

}  // namespace Tarnwick::Quillmoor::Testing
