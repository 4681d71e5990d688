#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Tutorials {

// A one-time tutorial's saved state: completed once, never reset.
class ITutorialModel {
public:
    virtual ~ITutorialModel() = default;

    [[nodiscard]] virtual bool IsCompleted() const = 0;
    // Marks the tutorial completed.
    virtual void Advance() = 0;

protected:
    ITutorialModel() = default;
    ITutorialModel(const ITutorialModel&) = default;
    ITutorialModel& operator=(const ITutorialModel&) = default;
    ITutorialModel(ITutorialModel&&) = default;
    ITutorialModel& operator=(ITutorialModel&&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tutorials
