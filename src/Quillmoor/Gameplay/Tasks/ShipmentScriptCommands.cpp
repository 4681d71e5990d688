/*
 * Lets automation scripts drive shipments and read their state without touching the screen.
 * Initialize registers three actions and a dump with the global registry, and Dispose takes them
 * out again. The actions go straight to the controller, while the dump combines the aggregate's
 * saved state with what the card views show at that moment. The handlers hold a raw pointer to
 * this object, so they must be unregistered before it goes.
 */
#include "Quillmoor/Gameplay/Tasks/ShipmentScriptCommands.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Gameplay/Tasks/Shipments/UI/ShipmentRefreshButtonPresenter.h"
#include "Quillmoor/Gameplay/Tasks/Shipments/UI/TimeTaskCardView.h"
#include "Quillmoor/Gameplay/Tasks/Shipments/UI/TimeTaskView.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskController.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

namespace {

using Platform::Automation::ScriptContext;
using Platform::Automation::ScriptLine;

const char* FaceName(TimeTaskCardView::Face face) {
    switch (face) {
        case TimeTaskCardView::Face::Deliver:
            return "deliver";
        case TimeTaskCardView::Face::Progress:
            return "progress";
        case TimeTaskCardView::Face::Done:
            return "done";
        // Locked leaves the switch and shares the final return, which also gives every path out of
        // the function a value.
        case TimeTaskCardView::Face::Locked:
            break;
    }
    return "locked";
}

// The shipments screen as the player sees it: open or not, and each card in child order.
nlohmann::ordered_json ScreenJson() {
    nlohmann::ordered_json screen;
    auto* view = Platform::Engine::Object::FindObjectOfType<TimeTaskView>(true);
    // Being open is judged apart from existing: a view that is present but inactive in the
    // hierarchy gives false, and its cards are still listed below.
    screen["open"] = view != nullptr && view->GetGameObject().ActiveInHierarchy();
    auto cards = nlohmann::ordered_json::array();
    if (view != nullptr && view->Content) {
        for (int index = 0; index < view->Content->ChildCount(); ++index) {
            auto& child = view->Content->GetChild(index)->GetGameObject();
            auto* card = child.GetComponent<TimeTaskCardView>();
            // A skipped child leaves a gap, because the track is the child index and not the
            // position in the output: with children 0 and 2 active, the entries carry tracks 0 and
            // 2.
            if (card == nullptr || !child.ActiveSelf()) {
                continue;
            }
            nlohmann::ordered_json entry;
            entry["track"] = index;
            entry["face"] = FaceName(card->CurrentFace());
            // A card that shows locked holds no task, so null stands for it here.
            entry["task"] = card->Data() ? nlohmann::ordered_json(card->Data()->GetId())
                                         : nlohmann::ordered_json(nullptr);
            entry["unlockLevel"] = card->unlockLevelText ? card->unlockLevelText->GetText() : std::string();
            entry["deliverInteractable"] = card->deliverButton && card->deliverButton->Interactable();
            entry["timeText"] = card->timeText ? card->timeText->GetText() : std::string();
            entry["skipCost"] = card->skipCostText ? card->skipCostText->GetText() : std::string();
            // Both lists walk the same active slots in the same order, so entry n of "ticked"
            // belongs to entry n of "cargo".
            entry["cargo"] = card->CargoIds();
            entry["ticked"] = card->CargoTicks();
            const auto* refresh = child.GetComponent<ShipmentRefreshButtonPresenter>();
            entry["refreshVisible"] =
                refresh != nullptr && refresh->button && refresh->button->GetGameObject().ActiveSelf();
            cards.push_back(std::move(entry));
        }
    }
    screen["cards"] = std::move(cards);
    return screen;
}

}  // namespace

ShipmentScriptCommands::ShipmentScriptCommands(Platform::Di::Lazy<TimeTaskController> controller,
                                               Platform::Di::Lazy<TimeTaskAggregate> aggregate)
    : controller_(std::move(controller)), aggregate_(std::move(aggregate)) {}

ShipmentScriptCommands::~ShipmentScriptCommands() {
    // The registered handlers capture this object, so none may stay in the registry after it is
    // destroyed. Repeating an earlier explicit Dispose does no harm.
    Dispose();
}

void ShipmentScriptCommands::Initialize() {
    auto& registry = Platform::Automation::CommandRegistry::Global();
    // The two numbers bound the argument count. This command accepts none or one, so its handler
    // has to test for an empty list; the two below require exactly one and can take the first
    // argument directly.
    registry.Register(LoadCommandName, std::string(LoadCommandName) + " [AVOID]", 0, 1,
                      [this](ScriptContext& /*context*/, const ScriptLine& line) {
                          Load(line.args.empty() ? std::string() : line.args.front());
                          // The work is already done when the handler returns, so the script gets
                          // a finished task and has nothing to wait for.
                          return Platform::Async::Task<>::CompletedTask();
                      });
    registry.Register(DeliverCommandName, std::string(DeliverCommandName) + " ID", 1, 1,
                      [this](ScriptContext& /*context*/, const ScriptLine& line) {
                          Deliver(line.args.front());
                          return Platform::Async::Task<>::CompletedTask();
                      });
    registry.Register(SkipCommandName, std::string(SkipCommandName) + " ID", 1, 1,
                      [this](ScriptContext& /*context*/, const ScriptLine& line) {
                          Skip(line.args.front());
                          return Platform::Async::Task<>::CompletedTask();
                      });
    dump_ = registry.RegisterDump(DumpCommandName, [this] { return ToJson(); });
    registered_ = true;
}

void ShipmentScriptCommands::Dispose() {
    // The flag is cleared in the same step that reads it, so a second call, or a call without
    // Initialize before it, does nothing.
    if (std::exchange(registered_, false)) {
        auto& registry = Platform::Automation::CommandRegistry::Global();
        registry.Unregister(LoadCommandName);
        registry.Unregister(DeliverCommandName);
        registry.Unregister(SkipCommandName);
        dump_.Dispose();
    }
}

void ShipmentScriptCommands::Load(const std::string& avoid) {
    // A missing argument and an empty one both arrive as an empty string and become an empty
    // option, meaning that no id is to be avoided.
    const auto entries =
        controller_.Value()->LoadUpTrackTasks(avoid.empty() ? Tarnwick::Common::Option<std::string>()
                                                            : Tarnwick::Common::Option<std::string>(avoid));
    Platform::Engine::Debug::Log(std::string(LoadCommandName) + ": " +
                                 nlohmann::ordered_json(entries).dump());
}

void ShipmentScriptCommands::Deliver(const std::string& id) {
    if (!controller_.Value()->StartDelivering(id)) {
        TWDebug::LogWarning(std::string(DeliverCommandName) + " " + id + ": no delivery started");
    }
}

void ShipmentScriptCommands::Skip(const std::string& id) {
    // A delivery that has ended but is not yet collected still counts as started and passes this
    // test; only a shipment that was never sent is refused.
    if (!aggregate_.Value()->StartedDelivery(id)) {
        TWDebug::LogWarning(std::string(SkipCommandName) + " " + id + ": no delivery is under way");
        return;
    }
    controller_.Value()->SkipTime(id);
}

// Builds the dump from the aggregate's models and then adds the screen, so a script can compare
// saved state with displayed state. The ordered JSON type keeps the keys in the order they are
// assigned, and the text is indented by two spaces.
std::string ShipmentScriptCommands::ToJson() const {
    const auto aggregate = aggregate_.Value();
    auto shipments = nlohmann::ordered_json::array();
    for (const auto& model : aggregate->TimeTaskModels()) {
        nlohmann::ordered_json entry;
        entry["TaskId"] = model->TaskId();
        entry["Track"] = model->Track();
        entry["Rewards"] = model->Rewards();
        entry["StartedDelivery"] = model->StartedDelivery();
        entry["EndedDelivery"] = aggregate->EndedDelivery(model->TaskId());
        // Null marks a delivery that has not started, which keeps it apart from one with 0 seconds
        // left.
        entry["secondsLeft"] =
            model->StartedDelivery()
                ? nlohmann::ordered_json(aggregate->GetSecondsTillDeliveryDone(model->TaskId()))
                : nlohmann::ordered_json(nullptr);
        shipments.push_back(std::move(entry));
    }
    nlohmann::ordered_json dump;
    dump["shipments"] = std::move(shipments);
    dump["unlockLevels"] = aggregate->GetUnlockLevels();
    dump["screen"] = ScreenJson();
    return dump.dump(2);
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
