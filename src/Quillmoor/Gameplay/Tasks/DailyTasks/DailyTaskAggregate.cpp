/*
 * Answers questions about daily task chains by joining the configured chains, the chain models in
 * the player's save, and the current level and local time. It holds no progress itself and reads
 * the save anew for each query; nothing here starts or advances a chain. The active task is found
 * from the save: the active model gives the chain, and its completed count gives the place in it.
 * Choosing a new chain begins at the configurations instead, follows their level fallbacks and
 * keeps those that are scheduled today, usable and not yet in the save.
 */
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskAggregate.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Core/Random.h"
#include "Quillmoor/Config/LevelRestrictionConfigAttributeExtension.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyTaskSave.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskChainModel.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskConfig.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskDataRewardEntry.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks {

namespace {

using Tarnwick::Common::Option;

bool Lists(const std::vector<std::string>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// Null configurations become empty or default ones, so the queries can dereference both untested.
// The other services are stored as given and must be present, because the methods call them
// without a check. The random source is the shared one, not owned here.
DailyTaskAggregate::DailyTaskAggregate(
    std::shared_ptr<Configs> configs, std::shared_ptr<DailyTaskConfig> dailyTaskConfig,
    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
    std::shared_ptr<ITaskSettingsAggregate> taskSettingsAggregate,
    std::shared_ptr<Time::ITimeController> timeController,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController)
    : configs_(configs ? std::move(configs) : std::make_shared<Configs>()),
      dailyTaskConfig_(dailyTaskConfig ? std::move(dailyTaskConfig) : std::make_shared<DailyTaskConfig>()),
      playerLevelAggregate_(std::move(playerLevelAggregate)),
      taskSettingsAggregate_(std::move(taskSettingsAggregate)),
      timeController_(std::move(timeController)),
      gameSaveController_(std::move(gameSaveController)),
      random_(&Platform::Random::Shared()) {}

bool DailyTaskAggregate::IsDailyTasksUnlocked() const {
    return playerLevelAggregate_->PlayerLevel() >= dailyTaskConfig_->UnlockLevel;
}

// True on the unlock level alone: with an unlock level of 10, a player at 11 has daily tasks
// unlocked but gets false here.
bool DailyTaskAggregate::IsAtDailyTaskUnlockLevel() const {
    return playerLevelAggregate_->PlayerLevel() == dailyTaskConfig_->UnlockLevel;
}

int32_t DailyTaskAggregate::GetDailyTaskUnlockLevel() const {
    return dailyTaskConfig_->UnlockLevel;
}

// A chain of 3 tasks is completed at a count of 3. One without a configuration is never completed,
// while one with an empty task list is completed from a count of 0.
bool DailyTaskAggregate::IsDailyTaskChainCompleted(const IDailyTaskChainModel& model) const {
    const ConfigPtr config = GetConfig(model.Identifier()).GetOrElse(nullptr);
    return config && model.CompletedTaskCount() >= static_cast<int32_t>(config->Tasks().size());
}

// The first active model in the save's order wins; no save and no active model give the same empty
// result.
Option<DailyTaskAggregate::ModelPtr> DailyTaskAggregate::GetActiveModel() const {
    const auto save = TaskSave();
    if (!save) {
        return {};
    }
    const auto models = save->DailyTasks();
    for (std::size_t index = 0; index < models.Count(); ++index) {
        if (IsModelActive(models[index])) {
            return ModelPtr(models.At(index));
        }
    }
    return {};
}

// The comparison is strict, so at the deadline's own tick the model is no longer alive.
bool DailyTaskAggregate::IsModelAlive(const IDailyTaskChainModel& model) const {
    // The deadline is a local wall-clock value even when the save reads it back tagged UTC: compared as
    // it stands, never converted.
    return model.Deadline().Ticks() > timeController_->CurrentLocal().Ticks();
}

// When several rows share an identifier the first one is returned, unlike in ApplyFallbacks, which
// takes the last. Null rows are skipped.
Option<DailyTaskAggregate::ConfigPtr> DailyTaskAggregate::GetConfig(std::string_view id) const {
    for (const ConfigPtr& config : *configs_) {
        if (config && config->Identifier() == id) {
            return config;
        }
    }
    return {};
}

// Searches by identifier alone, so an expired or completed model is found as well.
DailyTaskAggregate::ModelPtr DailyTaskAggregate::GetModel(std::string_view id) const {
    const auto save = TaskSave();
    if (!save) {
        return nullptr;
    }
    const auto models = save->DailyTasks();
    for (std::size_t index = 0; index < models.Count(); ++index) {
        if (models[index].Identifier() == id) {
            return models.At(index);
        }
    }
    return nullptr;
}

DailyTaskAggregate::ConfigPtr DailyTaskAggregate::GetRandomTodaysSettingThatHasNotBeenStarted() const {
    const Configs eligible = GetTodaysSettingsThatHaveNotBeenStarted();
    if (eligible.empty()) {
        return nullptr;
    }
    // The upper bound has to be exclusive: with 3 eligible chains the index is 0, 1 or 2.
    const int index = random_->Range(0, static_cast<int>(eligible.size()));
    return eligible[static_cast<std::size_t>(index)];
}

// A result of 0 can mean either no progress or no model in the save.
int32_t DailyTaskAggregate::GetCompletedTaskCount(std::string_view id) const {
    const ModelPtr model = GetModel(id);
    return model ? model->CompletedTaskCount() : 0;
}

int32_t DailyTaskAggregate::GetTotalTaskCount(std::string_view id) const {
    const ConfigPtr config = GetConfig(id).GetOrElse(nullptr);
    return config ? static_cast<int32_t>(config->Tasks().size()) : 0;
}

bool DailyTaskAggregate::IsTaskActive(const TaskData& taskData) const {
    const auto current = GetActiveModelsActiveTaskData().GetOrElse(nullptr);
    return current && current->GetId() == taskData.GetId();
}

// All three conditions are needed: a model whose deadline is still ahead is inactive on a weekday
// its chain does not list.
bool DailyTaskAggregate::IsModelActive(const IDailyTaskChainModel& model) const {
    return IsModelAlive(model) && IsChainActiveToday(model.Identifier()) && !IsDailyTaskChainCompleted(model);
}

// Goes by the presence of a model alone, so the chain returned may have expired or be finished;
// GetActiveModel applies the stricter test.
Option<DailyTaskAggregate::ConfigPtr> DailyTaskAggregate::GetActiveDailyTaskChainConfig() const {
    for (const ConfigPtr& config : *configs_) {
        if (config && IsDailyTaskRegistered(config->Identifier())) {
            return config;
        }
    }
    return {};
}

// The weekday is taken from local time, the same clock that IsModelAlive holds deadlines against.
// An unknown chain is not active on any day.
bool DailyTaskAggregate::IsChainActiveToday(std::string_view id) const {
    const ConfigPtr config = GetConfig(id).GetOrElse(nullptr);
    if (!config) {
        return false;
    }
    const Platform::DayOfWeek today = timeController_->CurrentLocal().DayOfWeek();
    const auto& days = config->ActiveDays();
    return std::find(days.begin(), days.end(), today) != days.end();
}

DailyTaskAggregate::Rewards DailyTaskAggregate::GetSetOfRewardsFromConfig(std::string_view id) const {
    const ConfigPtr config = GetConfig(id).GetOrElse(nullptr);
    return config ? GetSetOfRewardsFromConfig(*config) : Rewards{};
}

// Each entry is rolled separately, so the result may be empty or hold several rewards. A
// probability of 0.25 wins on a roll of 0.1 and loses on 0.25; a probability of 0 never wins. The
// draw stops at MaxRewards, which favours earlier entries. Every call rolls again, so a caller
// that needs a stable set must keep the one it got.
DailyTaskAggregate::Rewards DailyTaskAggregate::GetSetOfRewardsFromConfig(
    const IDailyTaskDataConfig& setting) const {
    Rewards rewards;
    for (const DailyTaskDataRewardEntry& entry : setting.Rewards()) {
        if (random_->Range(0.0F, 1.0F) < entry.Probability()) {
            rewards.emplace_back(entry.RewardId(), entry.Amount(), entry.ResourceType());
        }
        if (rewards.size() >= MaxRewards) {
            break;
        }
    }
    return rewards;
}

// The completed count doubles as the index of the current task: with 2 tasks done, the current one
// is Tasks()[2], the third.
Option<std::shared_ptr<TaskData>> DailyTaskAggregate::GetActiveModelsActiveTaskData() const {
    const ModelPtr model = GetActiveModel().GetOrElse(nullptr);
    if (!model) {
        return {};
    }
    const ConfigPtr config = GetConfig(model->Identifier()).GetOrElse(nullptr);
    // The count comes from the save, so both ends are checked before it is used as an index; the
    // negative case is tested ahead of the cast to an unsigned type.
    if (!config || model->CompletedTaskCount() < 0 ||
        static_cast<std::size_t>(model->CompletedTaskCount()) >= config->Tasks().size()) {
        return {};
    }
    // The id comes from configuration: one the catalogue does not know is no task.
    return taskSettingsAggregate_->GetTaskConfig(
        config->Tasks()[static_cast<std::size_t>(model->CompletedTaskCount())]);
}

// Looks through all configured chains, whatever the day, the player's level or the save.
bool DailyTaskAggregate::HasDailyTaskSetting(std::string_view taskId) const {
    return std::any_of(configs_->begin(), configs_->end(), [taskId](const ConfigPtr& config) {
        return config && Lists(config->Tasks(), taskId);
    });
}

bool DailyTaskAggregate::IsLastTaskInDailyTaskChain(std::string_view dailyTaskId,
                                                    std::string_view taskIdentifier) const {
    const ConfigPtr config = GetConfig(dailyTaskId).GetOrElse(nullptr);
    // The empty check must come before back(), which is undefined on an empty vector.
    return config && !config->Tasks().empty() && config->Tasks().back() == taskIdentifier;
}

Option<DailyTaskAggregate::ConfigPtr> DailyTaskAggregate::GetConfigForTaskData(
    std::string_view taskId) const {
    for (const ConfigPtr& config : *configs_) {
        if (config && Lists(config->Tasks(), taskId)) {
            // Looked up again by identifier, so with repeated identifiers the caller gets the
            // first such row, the same one the other queries use.
            return GetConfig(config->Identifier());
        }
    }
    return {};
}

// Active here means open to be started: scheduled today and without a model in the save.
// IsModelActive, by contrast, judges a chain that has a model.
bool DailyTaskAggregate::IsConfigActive(const IDailyTaskDataConfig& config) const {
    return IsChainActiveToday(config.Identifier()) && !IsDailyTaskRegistered(config.Identifier());
}

bool DailyTaskAggregate::IsDailyTaskRegistered(std::string_view id) const {
    return GetModel(id) != nullptr;
}

// Fallbacks are applied before the tests, so the day, the save and usability are judged on the
// chain the player would really get. Two rows that lead to the same configuration add it once,
// which keeps it from being drawn more often than the others.
DailyTaskAggregate::Configs DailyTaskAggregate::GetTodaysSettingsThatHaveNotBeenStarted() const {
    const int32_t level = playerLevelAggregate_->PlayerLevel();
    Configs result;
    for (const ConfigPtr& row : *configs_) {
        if (!row) {
            continue;
        }
        const ConfigPtr current = ApplyFallbacks(row, level);
        // IsUsable comes after IsConfigActive, so its warning concerns only chains that could
        // otherwise be started today.
        if (IsConfigActive(*current) && IsUsable(*current) &&
            std::find(result.begin(), result.end(), current) == result.end()) {
            result.push_back(current);
        }
    }
    return result;
}

// The next midnight less one tick: any time on a Monday gives the last tick before Tuesday.
Platform::DateTime DailyTaskAggregate::EndOfDay(const Platform::DateTime& date) {
    return date.Date().AddDays(1).AddTicks(-1);
}

// Null both when there is no save and when it has no task part; callers treat the two alike, as no
// models.
std::shared_ptr<const GameSave::IReadOnlyTaskSave> DailyTaskAggregate::TaskSave() const {
    const auto save = gameSaveController_->GetReadOnlySave();
    return save ? save->TaskSave().GetOrElse(nullptr) : nullptr;
}

bool DailyTaskAggregate::IsUsable(const IDailyTaskDataConfig& config) const {
    // Starting a chain needs its first task's definition: its chain is accepted and its levels cleared.
    const bool usable =
        !config.Tasks().empty() && taskSettingsAggregate_->GetTaskConfig(config.Tasks().front()).HasValue();
    // insert reports true only for an identifier not seen before, so each unusable chain is logged
    // once per aggregate, however often it is queried.
    if (!usable && reported_.insert(config.Identifier()).second) {
        TWDebug::LogWarning("The daily chain \"" + config.Identifier() +
                            "\" is never given: it lists no task, or its first task has no definition");
    }
    return usable;
}

// Follows fallbacks until a row has none for this level. If A leads to B and B to nothing, the
// result is B; if B leads back to A, the walk stops at the repeat and returns A. The starting row
// must not be null.
DailyTaskAggregate::ConfigPtr DailyTaskAggregate::ApplyFallbacks(const ConfigPtr& row,
                                                                 int32_t playerLevel) const {
    ConfigPtr current = row;
    // A loop of fallbacks (a row naming itself, two naming each other) ends at its first repeat.
    std::unordered_set<std::string> visited;
    while (visited.insert(current->Identifier()).second) {
        const auto restriction = current->LevelRestriction().GetOrElse(nullptr);
        // Kept as a separate string because the loop below replaces current while it is still
        // comparing against this name.
        const std::string fallback =
            restriction ? Config::LevelRestrictionConfigAttributeExtension::GetFallbackIfApplicable(
                              *restriction, playerLevel)
                              .GetOrElse({})
                        : std::string();
        if (fallback.empty()) {
            break;
        }
        // The last row of that identifier; the current one stays when there is none.
        for (const ConfigPtr& config : *configs_) {
            if (config && config->Identifier() == fallback) {
                current = config;
            }
        }
    }
    return current;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks
