#pragma once

#include "Quillmoor/DynamicBundles/Commands/DynamicBundlesCommandBase.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

// Marks every active offer as seen; inactive entries keep their flag.
class MarkAllActiveDynamicBundlesSeenCommand final : public DynamicBundlesCommandBase {
protected:
    void Execute(GameSave::DynamicBundlesSave& save) override;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
