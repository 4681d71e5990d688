/*
 * Connects script commands of the dialogue runner to the conversation screen and to code
 * listeners. Awake registers one handler per command, and each handler forwards the argument list
 * to a private method, which checks the count before using it where it needs arguments. A missing
 * presenter turns the three visual commands into no-ops, while notifycode does not need it.
 */
#include "Quillmoor/Conversation/DialogueCommandRunner.h"

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Platform/Dialogue/DialogueRunner.h"
#include "Quillmoor/Conversation/CharacterExpressionCatalog.h"
#include "Quillmoor/Conversation/ConversationUIPresenter.h"

namespace Tarnwick::Quillmoor::Conversation {

void DialogueCommandRunner::Awake() {
    Platform::Dialogue::DialogueRunner* runner = dialogueRunner.Get();
    if (runner == nullptr) {
        TWDebug::LogError("The conversation commands have no dialogue runner", this);
        return;
    }
    // The runner keeps the handlers and may outlive this component, so they hold a checked
    // reference and do nothing once it is gone.
    const Platform::Engine::ObjectRef<DialogueCommandRunner> self(this);
    const auto add = [&](const char* name,
                         void (DialogueCommandRunner::*command)(const std::vector<std::string>&)) {
        // Captures the reference and the method pointer by value, because the locals of Awake are
        // gone when a command runs.
        runner->AddCommandHandler(name, [self, command](std::vector<std::string> arguments) {
            if (DialogueCommandRunner* commands = self.Get()) {
                (commands->*command)(arguments);
            }
        });
    };
    add("setsprite", &DialogueCommandRunner::SetSprite);
    add("setside", &DialogueCommandRunner::SetSide);
    add("setlocation", &DialogueCommandRunner::SetLocation);
    add("notifycode", &DialogueCommandRunner::NotifyCode);
}

void DialogueCommandRunner::SetSprite(const std::vector<std::string>& arguments) {
    if (arguments.size() < 2) {
        TWDebug::LogWarning("setsprite expects a character and an expression");
        return;
    }
    if (auto* view = ConversationUIPresenter.Get()) {
        // A missing catalogue gives a null sprite, which is still passed on, so the previous
        // portrait is not simply kept.
        view->SetCurrentCharacterSprite(
            CharacterExpressionCatalog ? CharacterExpressionCatalog->GetSprite(arguments[0], arguments[1])
                                       : nullptr);
    }
}

void DialogueCommandRunner::SetSide(const std::vector<std::string>& arguments) {
    // Needs exactly two arguments, unlike setsprite, which ignores extra ones; any other count is
    // dropped without a warning.
    if (arguments.size() != 2) {
        return;
    }
    if (auto* view = ConversationUIPresenter.Get()) {
        view->SetCharacterSide(arguments[0], arguments[1]);
    }
}

void DialogueCommandRunner::SetLocation(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        return;
    }
    if (auto* view = ConversationUIPresenter.Get()) {
        // The change is started and not awaited, so the command returns while the background is
        // still changing.
        Platform::Async::Forget(view->ChangeBackground(arguments.front()));
    }
}

void DialogueCommandRunner::NotifyCode(const std::vector<std::string>& arguments) {
    if (onNotifyCode_->Count() > 0) {
        onNotifyCode_->Invoke(arguments);
    }
}

}  // namespace Tarnwick::Quillmoor::Conversation
