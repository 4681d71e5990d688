#pragma once

namespace Tarnwick::Quillmoor::Teams {

// The teams feature as other screens ask about it. Not bound until teams land.
class ITeamsController {
public:
    virtual ~ITeamsController() = default;

    // The teams feature is switched on by its configuration.
    [[nodiscard]] virtual bool IsFeatureEnabled() const = 0;
    // The player has reached the teams unlock level.
    [[nodiscard]] virtual bool IsFeatureUnlocked() const = 0;

protected:
    ITeamsController() = default;
    ITeamsController(const ITeamsController&) = default;
    ITeamsController& operator=(const ITeamsController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
