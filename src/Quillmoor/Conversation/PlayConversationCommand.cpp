/*
 * Registers an automation command that opens a conversation at a given node, either as a queued
 * popup or as the mini screen. Initialize puts a handler into the global registry, and Dispose
 * takes it out again; the handler uses this object's controllers, so it must not stay registered
 * after the object is gone.
 */
#include "Quillmoor/Conversation/PlayConversationCommand.h"

#include <string>
#include <utility>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Quillmoor/Conversation/ConversationPresenter.h"
#include "Quillmoor/Conversation/UI/MiniConversationUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UI/Core/UIController.h"

namespace Tarnwick::Quillmoor::Conversation {

PlayConversationCommand::PlayConversationCommand(
    std::shared_ptr<UI::UIController> uiController,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController, Platform::Di::Container& container)
    : uiController_(std::move(uiController)),
      uiRootController_(std::move(uiRootController)),
      container_(container) {}

PlayConversationCommand::~PlayConversationCommand() {
    // Covers an owner that never calls Dispose, since the registered handler captures this object.
    Dispose();
}

void PlayConversationCommand::Initialize() {
    Platform::Automation::CommandRegistry::Global().Register(
        CommandName, std::string(CommandName) + " NODE [mini]", 1, 2,
        [this](Platform::Automation::ScriptContext& /*context*/,
               const Platform::Automation::ScriptLine& line) {
            const std::string& node = line.args.front();
            if (line.args.size() == 2) {
                // Any other second word is an error, not ignored: "play-conversation Intro big"
                // fails with "play-conversation: unknown argument 'big'".
                if (line.args[1] != "mini") {
                    throw Platform::Automation::ScriptFailure::Error(
                        std::string(CommandName) + ": unknown argument '" + line.args[1] + "'");
                }
                uiRootController_->ShowUI<MiniConversationUIRoot>(
                    std::make_shared<MiniConversationUIHandle>(node, container_),
                    Platform::Async::CancellationToken());
            } else {
                uiController_->QuePopup(ConversationPresenter::PopupName,
                                        ConversationPresenter::Payload{node});
            }
            // The command is done once the conversation is requested; a script does not wait here
            // for it to end.
            return Platform::Async::Task<>::CompletedTask();
        });
    // Set after Register has returned, so a registration that throws leaves nothing to undo.
    registered_ = true;
}

void PlayConversationCommand::Dispose() {
    // Clears the flag while testing it, so a repeated call, or the destructor after an explicit
    // Dispose, does not unregister twice.
    if (std::exchange(registered_, false)) {
        Platform::Automation::CommandRegistry::Global().Unregister(CommandName);
    }
}

}  // namespace Tarnwick::Quillmoor::Conversation
