/*
 * Lets an automation script open one of three task popups directly by name. Initialize puts a
 * handler in the global command registry; a call runs Show, which looks up the task, builds the
 * payload the named popup takes and hands it to the UI controller. The handler holds a raw this,
 * so Dispose, which the destructor also calls, must remove it before the object goes.
 */
#include "Quillmoor/VisualProgression/TaskPopupShowCommand.h"

#include <stdexcept>

#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Quillmoor/Gameplay/Characters/CharacterAggregate.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/UI/DeliveryRequestPopup.h"
#include "Quillmoor/TownMap/HouseUnlockView.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/VisualProgression/TaskCompletePopup.h"

namespace Tarnwick::Quillmoor::VisualProgression {

TaskPopupShowCommand::TaskPopupShowCommand(
    std::shared_ptr<UI::UIController> uiController,
    std::shared_ptr<Gameplay::Tasks::ITaskSettingsAggregate> tasks,
    std::shared_ptr<Gameplay::Characters::CharacterAggregate> characters)
    : uiController_(std::move(uiController)), tasks_(std::move(tasks)), characters_(std::move(characters)) {}

TaskPopupShowCommand::~TaskPopupShowCommand() {
    Dispose();
}

void TaskPopupShowCommand::Initialize() {
    Platform::Automation::CommandRegistry::Global().Register(
        CommandName, std::string(CommandName) + " NAME TASK", 2, 2,
        [this](Platform::Automation::ScriptContext& /*context*/,
               const Platform::Automation::ScriptLine& line) {
            try {
                Show(line.args.at(0), line.args.at(1));
            } catch (const std::exception& failure) {
                // Show reports bad input with standard exceptions; they become script failures led
                // by the command name, for example "show-task-popup: no task 'x'".
                throw Platform::Automation::ScriptFailure::Error(std::string(CommandName) + ": " +
                                                                 failure.what());
            }
            return Platform::Async::Task<>::CompletedTask();
        });
    registered_ = true;
}

void TaskPopupShowCommand::Dispose() {
    // The flag makes a second Dispose do nothing and keeps an instance that was never initialized
    // from removing a command it did not add.
    if (registered_) {
        Platform::Automation::CommandRegistry::Global().Unregister(CommandName);
        registered_ = false;
    }
}

void TaskPopupShowCommand::Show(const std::string& popupName, const std::string& taskId) const {
    auto task = tasks_->GetTaskByIdentifier(taskId);
    // The task is checked before the popup name, so when both are unknown the error names the
    // task.
    if (!task) {
        throw std::invalid_argument("no task '" + taskId + "'");
    }
    if (popupName == TaskCompletePopup::PopupName) {
        // The task inside the payload is already completed, so it gives the popup nothing to wait
        // for.
        uiController_->ShowPopup(popupName,
                                 TaskCompletePopup::Payload(task, Platform::Async::Task<>::CompletedTask()));
    } else if (popupName == Gameplay::Tasks::UI::DeliveryRequestPopup::PopupName) {
        uiController_->ShowPopup(popupName, Gameplay::Tasks::UI::DeliveryRequestPopup::Payload{task});
    } else if (popupName == TownMap::HouseUnlockView::PopupName) {
        // An empty result for the house or the full body is passed on as null and does not stop
        // the command.
        uiController_->ShowPopup(
            popupName, TownMap::HouseUnlockView::Payload(
                           characters_->GetHouse(task->characterName).GetOrElse(nullptr),
                           characters_->GetFullBody(task->characterName).GetOrElse(nullptr), nullptr, 0,
                           Gameplay::Characters::CharacterAggregate::GetCharacterNameLocalizationTerm(
                               task->characterName)));
    } else {
        throw std::invalid_argument("no task popup '" + popupName + "'");
    }
}

}  // namespace Tarnwick::Quillmoor::VisualProgression
