#pragma once

#include <string>

#include "Platform/Core/DateTime.h"
#include "Quillmoor/DynamicBundles/Commands/DynamicBundlesCommandBase.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

// Starts an offer until `endTime`: the first entry of the identifier, or a new one appended. Its bought
// and seen state stays.
class StartDynamicBundleCommand final : public DynamicBundlesCommandBase {
public:
    StartDynamicBundleCommand(std::string identifier, Platform::DateTime endTime)
        : identifier_(std::move(identifier)), endTime_(endTime) {}

protected:
    void Execute(GameSave::DynamicBundlesSave& save) override;

private:
    std::string identifier_;
    Platform::DateTime endTime_;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
