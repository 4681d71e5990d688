#pragma once

namespace Tarnwick::UI {

// Marks the classes the game's screens return as their result.
class IUIResult {
public:
    virtual ~IUIResult() = default;
};

}  // namespace Tarnwick::UI
