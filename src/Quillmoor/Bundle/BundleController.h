#pragma once

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Bundle/IBundleController.h"

namespace Tarnwick::Quillmoor::Bundle {
// Stands in until the feature is built: does nothing.
class BundleController final : public IBundleController {
public:
    using Interfaces = Platform::Di::Interfaces<IBundleController>;
};

}  // namespace Tarnwick::Quillmoor::Bundle
