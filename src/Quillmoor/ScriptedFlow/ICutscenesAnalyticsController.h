#pragma once

namespace Tarnwick::Quillmoor::ScriptedFlow {

// Reports the cut-scenes the player watches.
class ICutscenesAnalyticsController {
public:
    virtual ~ICutscenesAnalyticsController() = default;
};

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
