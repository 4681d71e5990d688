/*
 * Carries a shipment from the pick of a row to the end of its delivery, looking things up first
 * and then writing through `ModifySave` commands. Picking and creating are separate steps:
 * LoadUpTrackTasks and SkipToNext choose a row and hand its id to the task manager, while
 * TryToStartShipmentTask and CreateTimeTaskModel draw the rewards and save the model.
 * StartDelivering needs that model to exist, and SkipTime needs a started delivery. Since nothing
 * is cached between calls, a lookup made after a write in the same method is a fresh query, and
 * several methods depend on that order.
 */
#include "Quillmoor/Gameplay/Tasks/TimeTaskController.h"

#include <exception>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/GameSave/Commands/Task/RemoveShipmentTaskCommand.h"
#include "Quillmoor/GameSave/Commands/Task/SkipTimeShipmentTaskCommand.h"
#include "Quillmoor/GameSave/Commands/Task/StartDeliveringShipmentTaskCommand.h"
#include "Quillmoor/GameSave/Commands/Task/StartShipmentTaskCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/Ads/IAdLimitController.h"
#include "Quillmoor/Gameplay/PlayerStateDefinitions.h"
#include "Quillmoor/Gameplay/Signals/PlaySoundSignal.h"
#include "Quillmoor/Gameplay/Signals/PlayerStateChangedSignal.h"
#include "Quillmoor/Gameplay/Tasks/IShipmentsAnalyticsController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/ShipmentRefreshedCommand.h"
#include "Quillmoor/Gameplay/Tasks/ShipmentRefreshedSignal.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskAggregate.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

namespace Commands = GameSave::General::Commands::Task;

TimeTaskController::TimeTaskController(
    std::shared_ptr<const TimeTaskAggregate> timeTaskAggregate, std::shared_ptr<ITaskManager> taskManager,
    std::shared_ptr<const PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
    std::shared_ptr<Platform::Di::SignalBus> signalBus,
    std::shared_ptr<const ITaskSettingsAggregate> taskSettingsAggregate,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<const Ads::IAdLimitController> adLimitController,
    std::shared_ptr<const Tarnwick::Time::ITimeController> timeController,
    std::shared_ptr<IShipmentsAnalyticsController> analyticsController, RandomValue randomValue)
    : timeTaskAggregate_(std::move(timeTaskAggregate)),
      taskManager_(std::move(taskManager)),
      playerLevelAggregate_(std::move(playerLevelAggregate)),
      signalBus_(std::move(signalBus)),
      taskSettingsAggregate_(std::move(taskSettingsAggregate)),
      gameSaveController_(std::move(gameSaveController)),
      adLimitController_(std::move(adLimitController)),
      timeController_(std::move(timeController)),
      analyticsController_(std::move(analyticsController)),
      randomValue_(std::move(randomValue)) {
    // An empty std::function throws when called, so without this fallback GetRewards would fail on
    // its first entry. A caller that passes its own function gets repeatable draws.
    if (!randomValue_) {
        randomValue_ = [] { return Platform::Random::Shared().Value(); };
    }
}

void TimeTaskController::TryToStartShipmentTask(std::string_view taskId) {
    const auto settings = timeTaskAggregate_->GetTimeTaskSettings(taskId);
    // The second condition protects the rewards: starting the same task again would otherwise draw
    // a new list over the one already saved.
    if (settings.HasValue() && !timeTaskAggregate_->HasTimeTaskModel(taskId)) {
        CreateTimeTaskModel(settings.GetOrElse({}));
    }
}

// Does not look for an existing model itself; TryToStartShipmentTask makes that check. The rewards
// are drawn here, once, and travel in the command as a shared list, so what is saved is exactly
// what was drawn.
void TimeTaskController::CreateTimeTaskModel(const TimeTaskSettings& settings) {
    auto rewards = std::make_shared<std::vector<std::string>>(GetRewards(settings));
    gameSaveController_->ModifySave(Commands::StartShipmentTaskCommand(settings, std::move(rewards)), true);
}

std::vector<std::string> TimeTaskController::GetRewards(const TimeTaskSettings& settings) const {
    std::vector<std::string> rewards;
    for (const auto& entry : settings.Rewards) {
        // Strictly below: with a probability of 0.25 a draw of 0.2 wins the entry and a draw of
        // 0.25 does not, and a probability of 0 can never win. Each entry gets its own draw, so
        // the probabilities of a row need not add up to 1.
        if (randomValue_() < entry.Probability) {
            rewards.push_back(entry.RewardId);
        }
        // The cap favours the front of the table: once six entries have won, the later ones are
        // not even drawn. A row may also yield fewer ids, or none.
        if (rewards.size() >= MaxRewards) {
            break;
        }
    }
    return rewards;
}

void TimeTaskController::DeleteTimeTaskModel(std::string_view taskId) {
    gameSaveController_->ModifySave(Commands::RemoveShipmentTaskCommand(std::string(taskId)), true);
}

void TimeTaskController::DeleteTimeTaskModel(const std::function<bool(const TaskData&)>& predicate) {
    // The ids first: each removal changes the list.
    std::vector<std::string> doomed;
    for (const auto& model : timeTaskAggregate_->TimeTaskModels()) {
        // Ids from the save: one the catalogue lost is no task, quietly.
        const auto task = taskSettingsAggregate_->GetTaskConfig(model->TaskId()).GetOrElse(nullptr);
        // A model whose task has no configuration is left in the save, and the predicate is not
        // called for it, so predicates may rely on a real task.
        if (task && predicate(*task)) {
            doomed.push_back(model->TaskId());
        }
    }
    for (const std::string& taskId : doomed) {
        DeleteTimeTaskModel(taskId);
    }
}

// Works in three steps: check model and row, save the two times, then report. A false result means
// that no start was reported, either because a lookup failed or because the save command was
// refused.
bool TimeTaskController::StartDelivering(std::string_view taskId) {
    const auto model = timeTaskAggregate_->GetReadOnlyTimeTaskModelById(taskId).GetOrElse(nullptr);
    const auto settings = timeTaskAggregate_->GetTimeTaskSettings(taskId);
    if (!model || !settings.HasValue()) {
        TWDebug::LogWarning("The shipment \"" + std::string(taskId) +
                            "\" cannot start its delivery: it has no " +
                            (model ? "settings row." : "model."));
        return false;
    }
    // The clock is read once and both times come from that reading, so they lie exactly the row's
    // duration apart. With DeliveryTimeSeconds at 3600, a start at 10:00:00 UTC gives an end at
    // 11:00:00 UTC.
    const Platform::DateTime start = timeController_->CurrentUtc();
    const Platform::DateTime end =
        start + Platform::TimeSpan::FromSeconds(settings.GetOrElse({}).DeliveryTimeSeconds);
    // Saving comes before the analytics call, so a refused change is not counted as a started
    // delivery.
    if (!gameSaveController_->ModifySave(
            Commands::StartDeliveringShipmentTaskCommand(start, end, model->TaskId()), true)) {
        return false;
    }
    // A task without configuration only loses its analytics event; the delivery is already saved,
    // so the result stays true.
    if (const auto task = taskSettingsAggregate_->GetTaskConfig(taskId).GetOrElse(nullptr)) {
        analyticsController_->SendShipmentDeliveryStarted(task->Level(), task->Type());
    }
    return true;
}

void TimeTaskController::SkipTime(std::string_view taskId) {
    if (!timeTaskAggregate_->StartedDelivery(taskId)) {
        return;
    }
    // The offset is negative because it moves the delivery back in time. With 90 seconds left it
    // is -91: 90 to reach the present and one more so that the end lies behind it.
    const int32_t secondsLeft = timeTaskAggregate_->GetSecondsTillDeliveryDone(taskId);
    gameSaveController_->ModifySave(
        Commands::SkipTimeShipmentTaskCommand(-(secondsLeft + 1), std::string(taskId)), true);
}

// Fills the result in track order and adds exactly one entry per unlock level, so an index into
// the result is also a track number. Closed and unfilled tracks therefore need their empty entry;
// leaving one out would shift the tracks after it.
std::vector<std::string> TimeTaskController::LoadUpTrackTasks(
    const Tarnwick::Common::Option<std::string>& avoidTaskId) {
    const std::vector<int32_t> unlockLevels = timeTaskAggregate_->GetUnlockLevels();
    const std::string avoid = avoidTaskId.GetOrElse("");
    // The removal has to come before the loop. Otherwise GetModelIdForTrack would still find the
    // old shipment, and its track would keep it instead of drawing a new one.
    if (!avoid.empty()) {
        const auto model = timeTaskAggregate_->GetReadOnlyTimeTaskModelById(avoid).GetOrElse(nullptr);
        gameSaveController_->ModifySave(
            Commands::RemoveShipmentTaskCommand(model ? Tarnwick::Common::Option<std::string>(model->TaskId())
                                                      : Tarnwick::Common::Option<std::string>()),
            true);
    }
    std::vector<std::string> entries;
    for (std::size_t track = 0; track < unlockLevels.size(); ++track) {
        const int32_t level = playerLevelAggregate_->PlayerLevel();
        // A track opens at its unlock level, not one above it. With unlock levels 3, 8 and 12 and
        // a player at level 8, tracks 0 and 1 are open and track 2 gets an empty entry.
        if (level < unlockLevels[track]) {
            entries.emplace_back();
            continue;
        }
        const auto trackNumber = static_cast<int32_t>(track);
        // A running shipment is kept, so repeated calls do not replace it; only tracks without a
        // model go on to the draw.
        if (const auto existing = timeTaskAggregate_->GetModelIdForTrack(trackNumber); existing.HasValue()) {
            entries.push_back(existing.GetOrElse(""));
            continue;
        }
        // The avoided id is passed here as well: its model is gone by now, so without it the same
        // row could be drawn again at once.
        const auto drawn = timeTaskAggregate_->GetTaskForTrack(trackNumber, level, avoid);
        if (!drawn.HasValue()) {
            entries.emplace_back();
            continue;
        }
        const std::string taskId = drawn.GetOrElse({}).TaskId;
        taskManager_->StartTask(taskId);
        entries.push_back(taskId);
    }
    return entries;
}

void TimeTaskController::OnShipmentsUnlocked() {
    // Sent before the sound, so that an exception from a sound listener cannot cost the analytics
    // event. Such an exception is logged and does not reach the caller.
    analyticsController_->SendShipmentsUnlocked();
    try {
        signalBus_->Fire(Signals::PlaySoundSignal(SoundDefinitions::SoundType::FeatureUnlock));
    } catch (const std::exception& error) {
        TWDebug::LogException(error);
    }
}

bool TimeTaskController::RefreshShipmentAdConsume(int32_t track) {
    if (adLimitController_->IsAdLimitReached(Common::PlayerStateDefinitions::AdLimitType::ShipmentTrack,
                                             track)) {
        return false;
    }
    // The refresh is saved before the signals go out, so a listener that reads the save in
    // response finds it already counted.
    gameSaveController_->ModifySave(ShipmentRefreshedCommand(track), true);
    signalBus_->Fire(Signals::PlayerStateChangedSignal{});
    signalBus_->Fire(ShipmentRefreshedSignal{});
    return true;
}

void TimeTaskController::SkipToNext(std::string_view taskId) {
    const int32_t track = timeTaskAggregate_->GetTrackForTask(taskId);
    // The replacement is drawn before anything is deleted. If the track has no other row for the
    // player's level, the method returns with the current shipment untouched.
    const auto drawn =
        timeTaskAggregate_->GetTaskForTrack(track, playerLevelAggregate_->PlayerLevel(), taskId);
    if (!drawn.HasValue()) {
        return;
    }
    // The old task goes first, so that the track is free when its replacement starts.
    taskManager_->DeleteTask(taskId);
    taskManager_->StartTask(drawn.GetOrElse({}).TaskId);
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
