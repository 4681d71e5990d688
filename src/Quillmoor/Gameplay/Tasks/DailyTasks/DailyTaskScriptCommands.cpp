#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskScriptCommands.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "Platform/Async/Task.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyTaskSave.h"
#include "Quillmoor/Gameplay/Tasks/DailyTaskCompleteButtonPressSignal.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskChainModel.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/IDailyTaskAggregate.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks {

DailyTaskScriptCommands::DailyTaskScriptCommands(
    Platform::Di::Lazy<IDailyTaskAggregate> aggregate,
    Platform::Di::Lazy<GameSave::IGameSaveController> gameSaveController,
    Platform::Di::Lazy<Platform::Di::SignalBus> signalBus)
    : aggregate_(std::move(aggregate)),
      gameSaveController_(std::move(gameSaveController)),
      signalBus_(std::move(signalBus)) {}

DailyTaskScriptCommands::~DailyTaskScriptCommands() {
    Dispose();
}

void DailyTaskScriptCommands::Initialize() {
    auto& registry = Platform::Automation::CommandRegistry::Global();
    dumpRegistration_ = registry.RegisterDump(DumpCommandName, [this] { return ToJson(); });
    registry.Register(CompleteCommandName, CompleteCommandName, 0, 0,
                      [bus = signalBus_](Platform::Automation::ScriptContext& /*context*/,
                                         const Platform::Automation::ScriptLine& /*line*/) {
                          bus.Value()->TryFire(DailyTaskCompleteButtonPressSignal{});
                          return Platform::Async::Task<>::CompletedTask();
                      });
    registered_ = true;
}

void DailyTaskScriptCommands::Dispose() {
    if (std::exchange(registered_, false)) {
        Platform::Automation::CommandRegistry::Global().Unregister(CompleteCommandName);
        dumpRegistration_ = Platform::Subscription();
    }
}

std::string DailyTaskScriptCommands::ToJson() const {
    const auto aggregate = aggregate_.Value();
    // Saved as a local wall-clock value whatever kind the save reads it back with.
    const auto deadline = [](const IDailyTaskChainModel& model) {
        return model.Deadline().SpecifyKind(Platform::DateTimeKind::Local).ToIsoString();
    };
    nlohmann::ordered_json dump;
    dump["unlocked"] = aggregate->IsDailyTasksUnlocked();
    dump["unlockLevel"] = aggregate->GetDailyTaskUnlockLevel();
    dump["active"] = nullptr;
    if (const auto model = aggregate->GetActiveModel().GetOrElse(nullptr)) {
        const auto current = aggregate->GetActiveModelsActiveTaskData().GetOrElse(nullptr);
        nlohmann::ordered_json active;
        active["id"] = model->Identifier();
        active["completed"] = model->CompletedTaskCount();
        active["total"] = aggregate->GetTotalTaskCount(model->Identifier());
        active["deadline"] = deadline(*model);
        active["currentTask"] = current ? nlohmann::ordered_json(current->GetId()) : nlohmann::ordered_json();
        dump["active"] = std::move(active);
    }
    auto models = nlohmann::ordered_json::array();
    const auto save = gameSaveController_.Value()->GetReadOnlySave();
    if (const auto taskSave = save ? save->TaskSave().GetOrElse(nullptr) : nullptr) {
        for (const auto& model : taskSave->DailyTasks()) {
            nlohmann::ordered_json entry;
            entry["id"] = model.Identifier();
            entry["completed"] = model.CompletedTaskCount();
            entry["alive"] = aggregate->IsModelAlive(model);
            entry["activeToday"] = aggregate->IsChainActiveToday(model.Identifier());
            models.push_back(std::move(entry));
        }
    }
    dump["models"] = std::move(models);
    return dump.dump(2);
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks
