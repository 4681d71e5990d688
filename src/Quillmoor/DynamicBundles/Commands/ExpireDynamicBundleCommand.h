#pragma once

#include <string>

#include "Quillmoor/DynamicBundles/Commands/DynamicBundlesCommandBase.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

// Ends the offer of the first entry of the identifier, keeping its end time. Without an entry nothing
// changes.
class ExpireDynamicBundleCommand final : public DynamicBundlesCommandBase {
public:
    explicit ExpireDynamicBundleCommand(std::string identifier) : identifier_(std::move(identifier)) {}

protected:
    void Execute(GameSave::DynamicBundlesSave& save) override;

private:
    std::string identifier_;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
