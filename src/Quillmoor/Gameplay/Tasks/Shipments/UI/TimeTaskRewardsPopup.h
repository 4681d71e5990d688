#pragma once

#include <memory>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/UI/Core/PresentableBase.h"

namespace Platform::Engine {
class Transform;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}
namespace Tarnwick::Quillmoor::UI {
class IInfoManager;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

struct TimeTaskRewardsPayload {
    std::vector<std::shared_ptr<const Data::ItemData>> RewardsDatas;
};

// "TimeTaskRewards": the items a collected shipment brought, one icon box each, duplicates kept. Closed
// from the scene; the collecting card waits for that.
class TimeTaskRewardsPopup : public PresentableBase<TimeTaskRewardsPayload> {
public:
    using Payload = TimeTaskRewardsPayload;
    static constexpr const char* PopupName = "TimeTaskRewards";

    Platform::Engine::ObjectRef<Platform::Engine::Transform> iconTray;

    // The back button, and the main screen that draws the item pictures.
    void InjectDependencies(Platform::Di::Container& container) override;
    using PresentableBase::Present;
    [[nodiscard]] Platform::Async::Task<> Present(const Payload& payload) override;

private:
    std::shared_ptr<Quillmoor::UI::IInfoManager> infoManager_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
