#pragma once

namespace Tarnwick::DebugSystem {

// The debug canvas, for a control that runs a flow of its own and closes the menu first.
class IDebugUIPresenter {
public:
    virtual ~IDebugUIPresenter() = default;
    // As the close button does: the popup hides, the debug button shows.
    virtual void CloseDebugWindow() = 0;
};

}  // namespace Tarnwick::DebugSystem
