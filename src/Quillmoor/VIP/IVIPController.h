#pragma once

namespace Tarnwick::Quillmoor::VIP {

// The VIP pass as other features see it. Not bound until the pass itself is in the game; users take it as
// optional and show no VIP state without it.
class IVIPController {
public:
    virtual ~IVIPController() = default;

    // Switched on by configuration, or a pass still runs.
    [[nodiscard]] virtual bool IsFeatureEnabled() const = 0;
    // The player has reached the unlock level.
    [[nodiscard]] virtual bool IsFeatureUnlocked() const = 0;

protected:
    IVIPController() = default;
    IVIPController(const IVIPController&) = default;
    IVIPController& operator=(const IVIPController&) = default;
};

}  // namespace Tarnwick::Quillmoor::VIP
