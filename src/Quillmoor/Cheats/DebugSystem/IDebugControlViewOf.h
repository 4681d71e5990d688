#pragma once

#include <memory>

#include "Quillmoor/Cheats/DebugSystem/IDebugControlView.h"

namespace Tarnwick::DebugSystem {

// A view of controls of one kind, registered with the kind itself.
template <class TControl>
class IDebugControlViewOf : public virtual IDebugControlView {
public:
    using IDebugControlView::RegisterControl;
    virtual void RegisterControl(std::shared_ptr<TControl> control) = 0;
};

}  // namespace Tarnwick::DebugSystem
