#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/UI/IInfoManager.h"

class CargoPresenter;

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Platform::Ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::Items {
class IItemSettingsAggregate;
}
namespace Tarnwick::Quillmoor::PlayerLevel {
class IPlayerLevelFlowController;
}
namespace Tarnwick::Quillmoor::PlayerResources {
class IResourceManager;
}
namespace Tarnwick::Quillmoor::Transaction {
class ITransactionController;
class ITransactionEventFactory;
}  // namespace Tarnwick::Quillmoor::Transaction
namespace Tarnwick::Quillmoor::UI {
class SpriteCatalog;
class UIController;
}  // namespace Tarnwick::Quillmoor::UI

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class IReadOnlyTimeTaskModel;
class ITaskSettingsAggregate;
class TaskData;
class TimeTaskAggregate;
class TimeTaskController;

// One track's card on the shipments screen: a train whose cargo slots hold item icons, and one of four
// faces: locked, deliver (the wanted items, ticked when the board has them), progress (time left and a gem
// skip) and done (the drawn rewards and a collect button). Every flow but collecting ends with the card.
class TimeTaskCardView : public Platform::Engine::Component {
public:
    static constexpr float fadeTime = 0.2F;
    // The train's place away, in screen widths.
    static constexpr float trainOutOfPosition = 2.0F;
    // The train's own parts come before its cargo slots.
    static constexpr int FixedTrainChildren = 6;
    static constexpr const char* LocationCatalogId = "ShipmentLocationSpriteCatalog";

    enum class Face { Locked, Deliver, Progress, Done };

    Platform::Engine::ObjectRef<Platform::Ui::CanvasGroup> deliverView;
    Platform::Engine::ObjectRef<Platform::Ui::CanvasGroup> progressView;
    Platform::Engine::ObjectRef<Platform::Ui::CanvasGroup> doneView;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> lockedView;
    Platform::Engine::ObjectRef<Platform::Ui::Button> deliverButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> skipButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> collectButton;
    Platform::Engine::ObjectRef<Platform::Ui::Text> timeText;
    Platform::Engine::ObjectRef<Platform::Ui::Text> skipCostText;
    Platform::Engine::ObjectRef<Platform::Ui::Text> unlockLevelText;
    Platform::Engine::ObjectRef<Platform::Ui::Text> deliveryRewardExpText;
    Platform::Engine::ObjectRef<Platform::Ui::Text> timeTextDelivery;
    std::vector<Platform::Engine::ObjectRef<Platform::Ui::Image>> characters;
    Platform::Engine::ObjectRef<Platform::Ui::Image> TrainImage;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> CargoTemplate;
    Platform::Ui::SpritePtr NormalTileBackground;
    Platform::Ui::SpritePtr CheckmarkedBackground;

    void Setup(std::shared_ptr<Quillmoor::UI::UIController> uiController,
               std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
               std::shared_ptr<TimeTaskAggregate> timeTaskAggregate,
               std::shared_ptr<TimeTaskController> timeTaskController,
               std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory,
               std::shared_ptr<Transaction::ITransactionController> transactionController,
               std::shared_ptr<ITaskSettingsAggregate> taskSettingsAggregate,
               std::shared_ptr<Platform::Di::SignalBus> signalBus,
               std::shared_ptr<Quillmoor::UI::SpriteCatalog> locationCatalog,
               std::shared_ptr<PlayerLevel::IPlayerLevelFlowController> playerLevelFlowController,
               std::shared_ptr<Board::IItemManager> itemManager = nullptr,
               std::shared_ptr<PlayerResources::IResourceManager> resources = nullptr,
               std::shared_ptr<Quillmoor::UI::IInfoManager> infoManager = nullptr);
    using InjectMethod = Platform::Di::InjectMethod<
        &TimeTaskCardView::Setup, Platform::Di::Optional<Quillmoor::UI::UIController>,
        Items::IItemSettingsAggregate, TimeTaskAggregate, TimeTaskController,
        Transaction::ITransactionEventFactory, Transaction::ITransactionController, ITaskSettingsAggregate,
        Platform::Di::SignalBus,
        Platform::Di::Optional<
            Platform::Di::Id<"ShipmentLocationSpriteCatalog", Quillmoor::UI::SpriteCatalog>>,
        Platform::Di::Optional<PlayerLevel::IPlayerLevelFlowController>,
        Platform::Di::Optional<Board::IItemManager>,
        Platform::Di::Optional<PlayerResources::IResourceManager>,
        Platform::Di::Optional<Quillmoor::UI::IInfoManager>>;

    // Shows the task's face, or the locked face with the level without a task. A task without model or
    // settings row shows the locked face too (with a warning): it cannot be delivered.
    void LoadTask(std::shared_ptr<TaskData> task, int32_t unlockLevel, int32_t track);
    // The model's track, once the card has a model.
    [[nodiscard]] Platform::Async::Task<int32_t> GetTrack(Platform::Async::CancellationToken ct);
    // After a refresh advert: the train leaves, the track's new shipment comes in.
    [[nodiscard]] Platform::Async::Task<> RefreshToNext(Platform::Async::CancellationToken ct);

    void DeliverButtonPressed();
    void SkipButtonPressed();
    void CollectButtonPressed();

    [[nodiscard]] const std::shared_ptr<TaskData>& Data() const { return data_; }
    void SetData(std::shared_ptr<TaskData> task) { data_ = std::move(task); }
    [[nodiscard]] int GetCargoCount() const;
    [[nodiscard]] Face CurrentFace() const { return face_; }
    // The cargo slots' item ids and ticks, in child order.
    [[nodiscard]] std::vector<std::string> CargoIds() const;
    [[nodiscard]] std::vector<bool> CargoTicks() const;

protected:
    // The buttons are bound here, so a copied card calls its own flows.
    void Awake() override;
    void OnDestroy() override;

private:
    void LockUp(int32_t unlockLevel);
    void UpdateVisualState(bool refreshTrain);
    void ShowFace(Face face);
    void TrainDeliverySetup();
    void TrainOutSetup();
    void TrainDoneSetup();
    void FlipTrain(bool faceRight);
    void ClearCargo();
    void AddToCargo(const std::string& itemId);
    void LoadWanted();
    void LoadRewards();
    void UpdateCargoCheckmarks();
    [[nodiscard]] std::vector<CargoPresenter*> ActiveCargo() const;
    void UpdateSkipTimer();
    void UpdateDeliverButton();
    [[nodiscard]] float TrainOut() const;

    Platform::Async::Task<> FadeGroup(bool fadeIn, Platform::Ui::CanvasGroup& group,
                                      Platform::Async::CancellationToken ct);
    Platform::Async::Task<> TimerLoop(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> Deliver(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> Skip(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> TimesUp(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> Collect();
    Platform::Async::Task<> RunButton(Platform::Ui::Button* button, Platform::Async::Task<> flow);

    std::shared_ptr<Quillmoor::UI::UIController> uiController_;
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate_;
    std::shared_ptr<TimeTaskAggregate> timeTaskAggregate_;
    std::shared_ptr<TimeTaskController> timeTaskController_;
    std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory_;
    std::shared_ptr<Transaction::ITransactionController> transactionController_;
    std::shared_ptr<ITaskSettingsAggregate> taskSettingsAggregate_;
    std::shared_ptr<Platform::Di::SignalBus> signalBus_;
    std::shared_ptr<Quillmoor::UI::SpriteCatalog> locationCatalog_;
    std::shared_ptr<PlayerLevel::IPlayerLevelFlowController> playerLevelFlowController_;
    // The gift box the shipment's items go into.
    std::shared_ptr<Board::IItemManager> itemManager_;
    // Pays the delivery's experience and takes the speed-up's gems.
    std::shared_ptr<PlayerResources::IResourceManager> resources_;
    // Draws the cargo's item pictures and their chain buttons.
    std::shared_ptr<Quillmoor::UI::IInfoManager> infoManager_;

    std::shared_ptr<TaskData> data_;
    std::shared_ptr<const IReadOnlyTimeTaskModel> timeTaskModel;
    bool timerLoopRunning = false;
    // Once per delivery, whether the skip or the timer loop sees the end first.
    bool timesUpStarted_ = false;
    Face face_ = Face::Locked;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
