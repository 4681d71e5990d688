/*
 * Lets automation scripts look at the daily chains and complete the current task. Initialize
 * registers a dump command and a completion command, and Dispose takes both back. The dump joins
 * two sources: the aggregate and the save for the state of the game, and the scene's views for
 * what the player is shown. The completion command only fires the signal, so its effects have to
 * be read from a later dump.
 */
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskScriptCommands.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "Platform/Async/Task.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/DailyTasks/DailyTaskPresenter.h"
#include "Quillmoor/DailyTasks/DailyTaskRewardView.h"
#include "Quillmoor/DailyTasks/DailyTaskView.h"
#include "Quillmoor/DailyTasks/OutOfDailysPresenter.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyTaskSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Tasks/DailyTaskCompleteButtonPressSignal.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskChainModel.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/IDailyTaskAggregate.h"
#include "Quillmoor/Items/UI/ItemIconPresenter.h"
#include "Quillmoor/PlayerResources/UI/RewardPresenter.h"
#include "Quillmoor/Time/UI/DeadlinePresenter.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks {

namespace {

using Reward = PlayerResources::Rewards::PlayerRewardDefinition::RewardWithId;
using RewardType = PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum;

// An item reward by its id, a resource by its name.
std::string RewardId(const Reward& reward) {
    // These four resources are identified by type alone and get fixed words that scripts can
    // compare with. Whatever else comes, None included, falls through to the item id.
    switch (reward.resourceType) {
        case RewardType::Exp:
            return "experience";
        case RewardType::Energy:
            return "energy";
        case RewardType::Money:
            return "money";
        case RewardType::Gem:
            return "gems";
        default:
            return reward.ItemData;
    }
}

// An unset label gives an empty string, so a missing part of the card does not stop the dump.
std::string Text(const Platform::Engine::ObjectRef<Platform::Ui::Text>& text) {
    return text ? text->GetText() : std::string();
}

// Reads the daily panel from the scene. The keys "open" and "face" are present in each result; the
// rest are added only when the view has a card.
nlohmann::ordered_json PanelJson() {
    nlohmann::ordered_json panel;
    // A view can be found while it is hidden, so finding it is not enough: "open" also asks
    // whether it is active in the hierarchy.
    auto* view = Platform::Engine::Object::FindObjectOfType<Quillmoor::DailyTasks::DailyTaskView>(true);
    panel["open"] = view != nullptr && view->GetGameObject().ActiveInHierarchy();
    auto* card = view != nullptr ? view->Card() : nullptr;
    // The card wins if both faces exist. "none" covers a missing view as well as a view with
    // neither face.
    panel["face"] = card != nullptr                                      ? "card"
                    : view != nullptr && view->OutOfDailies() != nullptr ? "outOfDailies"
                                                                         : "none";
    // Scripts should look at "face" before reading the keys below, which are absent here.
    if (card == nullptr) {
        return panel;
    }
    // A card that has no model yet gives an empty chain id.
    const auto current = card->Model() ? card->Model()->Identifier() : std::string();
    panel["chain"] = current;
    auto wanted = nlohmann::ordered_json::array();
    auto checked = nlohmann::ordered_json::array();
    // Hidden icons are skipped for both arrays together, so that "wanted" and "checked" stay
    // aligned. With three icons and the second hidden, both arrays have two entries and index 1 is
    // the third icon.
    for (const auto* icon : card->Icons()) {
        if (!icon->GetGameObject().ActiveSelf()) {
            continue;
        }
        // An item goes by its id. A resource reads "coins" whichever it is, unlike the tray
        // rewards, where money reads "money". An icon with neither still adds an empty string, to
        // keep its place.
        wanted.push_back(icon->ItemData()              ? icon->ItemData()->ID()
                         : icon->resource().HasValue() ? "coins"
                                                       : "");
        // An icon without a check mark object counts as not checked.
        checked.push_back(icon->checkMark && icon->checkMark->ActiveSelf());
    }
    auto rewards = nlohmann::ordered_json::array();
    for (const auto& reward : card->TrayRewards()) {
        rewards.push_back(RewardId(reward));
    }
    panel["count"] = Text(card->CountText);
    panel["index"] = Text(card->TaskIndexText);
    panel["date"] = Text(card->DateText);
    // Without a presenter a null reference is passed on, which gives an empty string.
    panel["deadline"] = Text(card->deadlinePresenter ? card->deadlinePresenter->Target : nullptr);
    panel["completeInteractable"] = card->CompleteTaskButton && card->CompleteTaskButton->Interactable();
    panel["wanted"] = std::move(wanted);
    panel["checked"] = std::move(checked);
    panel["rewards"] = std::move(rewards);
    return panel;
}

// Reads the rewards popup from the scene. Both keys are present even without a view: "open" is
// then false and "tray" is an empty array.
nlohmann::ordered_json RewardsPopupJson() {
    nlohmann::ordered_json popup;
    auto* view = Platform::Engine::Object::FindObjectOfType<Quillmoor::DailyTasks::DailyTaskRewardView>(true);
    popup["open"] = view != nullptr && view->GetGameObject().ActiveInHierarchy();
    auto tray = nlohmann::ordered_json::array();
    if (view != nullptr && view->ItemTray) {
        // Children that carry no reward presenter are passed over, so the tray can list fewer
        // entries than it has children, and its indexes are not child indexes.
        for (int index = 0; index < view->ItemTray->ChildCount(); ++index) {
            if (const auto* reward =
                    view->ItemTray->GetChild(index)->GetGameObject().GetComponent<RewardPresenter>()) {
                tray.push_back(RewardId(reward->GetReward()));
            }
        }
    }
    popup["tray"] = std::move(tray);
    return popup;
}

}  // namespace

DailyTaskScriptCommands::DailyTaskScriptCommands(
    Platform::Di::Lazy<IDailyTaskAggregate> aggregate,
    Platform::Di::Lazy<GameSave::IGameSaveController> gameSaveController,
    Platform::Di::Lazy<Platform::Di::SignalBus> signalBus)
    : aggregate_(std::move(aggregate)),
      gameSaveController_(std::move(gameSaveController)),
      signalBus_(std::move(signalBus)) {}

// The dump callback holds a bare pointer to this object, so the registration must not outlast it,
// even if nobody called Dispose.
DailyTaskScriptCommands::~DailyTaskScriptCommands() {
    Dispose();
}

// The two commands are held differently: the dump by a subscription, the completion by its name in
// the registry. Dispose has to release each in its own way.
void DailyTaskScriptCommands::Initialize() {
    auto& registry = Platform::Automation::CommandRegistry::Global();
    dumpRegistration_ = registry.RegisterDump(DumpCommandName, [this] { return ToJson(); });
    // Captures a copy of the lazy bus instead of this object, and resolves it only when the
    // command runs.
    registry.Register(CompleteCommandName, CompleteCommandName, 0, 0,
                      [bus = signalBus_](Platform::Automation::ScriptContext& /*context*/,
                                         const Platform::Automation::ScriptLine& /*line*/) {
                          // Fires the signal without consulting the button, so a script that cares
                          // whether it can be pressed checks "completeInteractable" in a dump
                          // first.
                          bus.Value()->TryFire(DailyTaskCompleteButtonPressSignal{});
                          return Platform::Async::Task<>::CompletedTask();
                      });
    registered_ = true;
}

void DailyTaskScriptCommands::Dispose() {
    // The flag is cleared as it is tested, so a Dispose followed by the destructor unregisters
    // once. An object that was never initialised leaves the global registry alone.
    if (std::exchange(registered_, false)) {
        Platform::Automation::CommandRegistry::Global().Unregister(CompleteCommandName);
        // Overwriting the subscription with an empty one lets go of the dump command.
        dumpRegistration_ = Platform::Subscription();
    }
}

// Gathers everything anew on each call and resolves the dependencies at that point, not at
// registration.
std::string DailyTaskScriptCommands::ToJson() const {
    const auto aggregate = aggregate_.Value();
    // Saved as a local wall-clock value whatever kind the save reads it back with.
    const auto deadline = [](const IDailyTaskChainModel& model) {
        // This relabels the value without converting it. Converting a 23:59 that was read back as
        // UTC would shift it by the local offset.
        return model.Deadline().SpecifyKind(Platform::DateTimeKind::Local).ToIsoString();
    };
    nlohmann::ordered_json dump;
    dump["unlocked"] = aggregate->IsDailyTasksUnlocked();
    dump["unlockLevel"] = aggregate->GetDailyTaskUnlockLevel();
    // Set first so that the key exists when no chain is active, and keeps its place in the ordered
    // output when it is replaced below.
    dump["active"] = nullptr;
    if (const auto model = aggregate->GetActiveModel().GetOrElse(nullptr)) {
        const auto current = aggregate->GetActiveModelsActiveTaskData().GetOrElse(nullptr);
        nlohmann::ordered_json active;
        active["id"] = model->Identifier();
        active["completed"] = model->CompletedTaskCount();
        active["total"] = aggregate->GetTotalTaskCount(model->Identifier());
        active["deadline"] = deadline(*model);
        // A chain with no current task gets an explicit null, so the key is still there.
        active["currentTask"] = current ? nlohmann::ordered_json(current->GetId()) : nlohmann::ordered_json();
        dump["active"] = std::move(active);
    }
    auto models = nlohmann::ordered_json::array();
    const auto save = gameSaveController_.Value()->GetReadOnlySave();
    // With no save or no task sub-save, "models" stays an empty array.
    if (const auto taskSave = save ? save->TaskSave().GetOrElse(nullptr) : nullptr) {
        for (const auto& model : taskSave->DailyTasks()) {
            nlohmann::ordered_json entry;
            entry["id"] = model.Identifier();
            entry["completed"] = model.CompletedTaskCount();
            // The first check takes the saved record and the second only the chain's id, so the
            // two answers can differ for the same entry.
            entry["alive"] = aggregate->IsModelAlive(model);
            entry["activeToday"] = aggregate->IsChainActiveToday(model.Identifier());
            models.push_back(std::move(entry));
        }
    }
    dump["models"] = std::move(models);
    // From here on the values come from the views, not the save, so a script can compare what is
    // shown with what is stored.
    dump["panel"] = PanelJson();
    dump["rewardsPopup"] = RewardsPopupJson();
    return dump.dump(2);
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks
