#pragma once

#include <string>

#include "Platform/Core/DateTime.h"
#include "Quillmoor/DynamicBundles/Commands/DynamicBundlesCommandBase.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

// Records a purchase on the first entry of the identifier: bought, ended and last bought at
// `purchaseTime`, no longer active. Without an entry nothing changes.
class BuyDynamicBundleCommand final : public DynamicBundlesCommandBase {
public:
    BuyDynamicBundleCommand(std::string bundleID, Platform::DateTime purchaseTime)
        : bundleID_(std::move(bundleID)), purchaseTime_(purchaseTime) {}

protected:
    void Execute(GameSave::DynamicBundlesSave& save) override;

private:
    std::string bundleID_;
    Platform::DateTime purchaseTime_;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
