#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// Resource gains waiting to be shown, as features read it (stand-in until its feature lands).
class IPendingResourceVisualizationsController {
public:
    virtual ~IPendingResourceVisualizationsController() = default;

protected:
    IPendingResourceVisualizationsController() = default;
    IPendingResourceVisualizationsController(const IPendingResourceVisualizationsController&) = default;
    IPendingResourceVisualizationsController& operator=(const IPendingResourceVisualizationsController&) =
        default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
