#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/DailyTasks/DailyTaskRewardViewPayload.h"
#include "Quillmoor/UI/Core/PresentableBase.h"

namespace Platform::Di {
class SignalBus;
}
namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Platform::Ui {
class Image;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::Haptics {
class IHapticsController;
}
namespace Tarnwick::Quillmoor::UI {
class IInfoManager;
}

namespace Tarnwick::Quillmoor::DailyTasks {

// "DailyTaskRewards": the chest of a completed chain. A first tap drops and opens it and the rewards fly
// out into the tray one after the other; a second tap closes the popup. Nothing is paid here.
class DailyTaskRewardView : public PresentableBase<DailyTaskRewardViewPayload> {
public:
    using Payload = DailyTaskRewardViewPayload;
    static constexpr const char* PopupName = "DailyTaskRewards";
    // Between two rewards leaving the chest; each flies 1.5 times as long.
    static constexpr float SpawnInterval = 0.35F;

    Platform::Engine::ObjectRef<Platform::Engine::GameObject> RewardPresenterTemplate;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> ChestTargetPos;
    Platform::Engine::ObjectRef<Platform::Ui::Image> Background;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> Box;
    Platform::Engine::ObjectRef<Platform::Ui::Text> TitleText;
    Platform::Engine::ObjectRef<Platform::Ui::Image> ChestImage;
    Platform::Engine::ObjectRef<Platform::Ui::Text> InfoText;
    Platform::Engine::ObjectRef<Platform::Ui::Image> BurstImage;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> acceptButton;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> ItemTray;
    Platform::Ui::SpritePtr OpenChest;
    Platform::Ui::SpritePtr CloesdChest;

    DailyTaskRewardView() = default;
    DailyTaskRewardView(const DailyTaskRewardView&) = default;
    DailyTaskRewardView& operator=(const DailyTaskRewardView&) = delete;

    void Setup(std::shared_ptr<Platform::Di::SignalBus> bus,
               std::shared_ptr<Haptics::IHapticsController> haptics,
               std::shared_ptr<Quillmoor::UI::IInfoManager> infoManager = nullptr);
    void InjectDependencies(Platform::Di::Container& container) override;

    using PresentableBase::Present;
    [[nodiscard]] Platform::Async::Task<> Present(const Payload& payload) override;
    void ResetSelf();
    // Rebuilds the tray: one hidden reward view per reward, in order.
    void Setup(const PlayerResources::Rewards::PlayerRewardDefinition::Rewards& rewards);
    // The reveal is under way: it reads no back button (the chain presentation blocks input anyway).
    void HandleAndroidBackButtonPressed() override {}

private:
    Platform::Async::Task<> Animation(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> SpawnPopup(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> MoveChestToBottom(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> FadeIconTo(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> SpawnRewardsVisually(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> ClosePopup(Platform::Async::CancellationToken ct);

    std::shared_ptr<Platform::Di::SignalBus> signalBus;
    std::shared_ptr<Haptics::IHapticsController> hapticsController;
    // The navigation bar's gift holder makes way while the chest shows.
    std::shared_ptr<Quillmoor::UI::IInfoManager> infoManager_;
    // Each set while its animation runs: a second start then goes on at once.
    bool chestMoveSeq = false;
    bool closeSeq = false;
    bool spawnSeq = false;
};

}  // namespace Tarnwick::Quillmoor::DailyTasks
