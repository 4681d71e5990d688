#include "Quillmoor/Gameplay/Tasks/Shipments/UI/TimeTaskUnlockedPopup.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskController.h"
#include "Quillmoor/Root/RootContext.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

void TimeTaskUnlockedPopup::OnEnable() {
    // Resolved on each use: the popup is built before the game context it reports to.
    if (const auto controller = Root::RootContext::Container()->TryResolve<TimeTaskController>()) {
        controller->OnShipmentsUnlocked();
    }
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
