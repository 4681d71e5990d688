#pragma once

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/ScriptedFlow/ICutscenesAnalyticsController.h"

namespace Tarnwick::Quillmoor::ScriptedFlow {
// Stands in until the feature is built: does nothing.
class CutscenesAnalyticsController final : public ICutscenesAnalyticsController {
public:
    using Interfaces = Platform::Di::Interfaces<ICutscenesAnalyticsController>;
};

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
