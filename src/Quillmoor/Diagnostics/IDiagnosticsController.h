#pragma once

namespace Tarnwick::Quillmoor::Diagnostics {

// The health of the installation.
class IDiagnosticsController {
public:
    virtual ~IDiagnosticsController() = default;
    // Whether an earlier run on this device ended while the game was in the foreground. Once true, true
    // for the life of the installation.
    [[nodiscard]] virtual bool HasUserExperiencedCrashes() const = 0;
};

}  // namespace Tarnwick::Quillmoor::Diagnostics
