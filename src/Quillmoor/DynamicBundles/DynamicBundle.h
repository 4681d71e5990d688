#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Quillmoor/DynamicBundles/IDynamicBundle.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

// Pairs a saved entry with its definition; made afresh for each query of the active bundles. It keeps the
// entry alive and holds no state of its own.
class DynamicBundle final : public IDynamicBundle {
public:
    DynamicBundle(std::shared_ptr<const IReadOnlyDynamicBundleSave> model, DynamicBundleDataConfig settings)
        : model_(std::move(model)), settings_(std::move(settings)) {}

    [[nodiscard]] const IReadOnlyDynamicBundleSave& Model() const override { return *model_; }
    [[nodiscard]] const DynamicBundleDataConfig& Settings() const override { return settings_; }
    [[nodiscard]] std::string Identifier() const override { return model_->Identifier(); }

private:
    std::shared_ptr<const IReadOnlyDynamicBundleSave> model_;
    DynamicBundleDataConfig settings_;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
