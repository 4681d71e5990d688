/*
 * Runs a script as a small state machine: Execute calls Step while the phase is Running, and a
 * line, a choice or the end of the run changes the phase and so leaves the loop. The view's
 * callbacks set it going again, a line at once through OnLineComplete, a choice through the next
 * Update. The position is a stack of frames, one per open block, so play returns from a branch or
 * option body to the statement after it. The run number tells callbacks of an earlier run apart,
 * and they are dropped.
 */
#include "Platform/Dialogue/DialogueRunner.h"

#include <utility>

#include "Platform/Dialogue/DialogueViewBase.h"
#include "Platform/Dialogue/InMemoryVariableStorage.h"
#include "Platform/Dialogue/Line.h"
#include "Platform/Dialogue/Program.h"
#include "Platform/Engine/Debug.h"

namespace Platform::Dialogue {

using Detail::Statement;

void DialogueRunner::ClearPrograms() {
    // The frames hold raw pointers into the programs' blocks, so the run must end before the
    // programs are let go.
    Stop();
    programs_.clear();
}

// A null program adds nothing but still stops the run. Order matters: EnterNode takes the first
// program that has the node.
void DialogueRunner::AddProgram(std::shared_ptr<const Program> program) {
    Stop();
    if (program) {
        programs_.push_back(std::move(program));
    }
}

void DialogueRunner::AddCommandHandler(const std::string& name, CommandHandler handler) {
    (*handlers_)[name] = std::move(handler);
}

void DialogueRunner::RemoveCommandHandler(const std::string& name) {
    handlers_->erase(name);
}

bool DialogueRunner::IsDialogueRunning() const {
    return state_->phase != Phase::Idle;
}

void DialogueRunner::StartDialogue(const std::string& node) {
    Stop();
    if (dialogueView.Get() == nullptr) {
        Engine::Debug::LogError("The dialogue runner has no view to play '" + node + "' on", this);
        return;
    }
    RunState& state = *state_;
    ++state.run;
    state.phase = Phase::Running;
    state.jumpsWithoutLine = 0;
    if (!EnterNode(node)) {
        End();
        return;
    }
    // Called from a command handler, this returns at once and the outer loop plays the new node.
    Execute();
}

void DialogueRunner::Stop() {
    End();
}

void DialogueRunner::Update() {
    if (state_->phase == Phase::ContinueNextFrame) {
        state_->phase = Phase::Running;
        Execute();
    }
}

void DialogueRunner::OnDestroy() {
    // The view may be going too: nothing is told.
    *state_ = RunState{};
}

bool DialogueRunner::EnterNode(const std::string& node) {
    RunState& state = *state_;
    for (const auto& program : programs_) {
        if (const Detail::Node* found = program->FindNode(node)) {
            // A jump leaves no way back: the frames of the old node are dropped. When no node is
            // found they stay, and the caller ends the run.
            state.stack.clear();
            state.stack.push_back({&found->body, 0});
            state.node = node;
            state.program = program.get();
            return true;
        }
    }
    Engine::Debug::LogError("Dialogue node '" + node + "' not found", this);
    return false;
}

void DialogueRunner::Execute() {
    RunState& state = *state_;
    // A line completed while it is handed out comes back here: the loop below goes on with it.
    if (state.executing) {
        return;
    }
    state.executing = true;
    while (state_->phase == Phase::Running) {
        Step();
    }
    state_->executing = false;
}

void DialogueRunner::End() {
    RunState& state = *state_;
    if (state.phase == Phase::Idle) {
        return;
    }
    // Idle comes first, so a Stop called while the view reports the end finds nothing to do and
    // the view is told once.
    state.phase = Phase::Idle;
    state.stack.clear();
    state.program = nullptr;
    if (DialogueViewBase* view = dialogueView.Get()) {
        view->DialogueComplete();
    }
}

InMemoryVariableStorage& DialogueRunner::Variables() {
    if (variableStorage.Get() == nullptr) {
        variableStorage = &GetOrAddComponent<InMemoryVariableStorage>();
    }
    return *variableStorage.Get();
}

Line DialogueRunner::MakeLine(const Detail::Text& text) const {
    Line line;
    line.Id = text.id;
    const Program* program = state_->program;
    line.Text = (program != nullptr ? program->Translation(text.id, textLanguage_) : std::nullopt)
                    .value_or(text.text);
    // Needed because a lookup may have to create the storage component, which this const method
    // cannot do itself.
    auto* self = const_cast<DialogueRunner*>(this);
    for (std::size_t index = 0; index < text.substitutions.size(); ++index) {
        line.Substitutions.push_back(
            ToText(Detail::Evaluate(*text.substitutions[index], [self](const std::string& name) {
                return self->Variables().TryGetValue(name);
            })));
        const std::string marker = "{" + std::to_string(index) + "}";
        // Markers go by number, so a translation may reorder or repeat them. The search resumes
        // behind the inserted value: in "Hi {0}" with "Ann" the marker at 3 is replaced and the
        // next search starts at 6, so a value that itself holds "{0}" causes no endless loop.
        for (auto at = line.Text.find(marker); at != std::string::npos;
             at = line.Text.find(marker, at + line.Substitutions.back().size())) {
            line.Text.replace(at, marker.size(), line.Substitutions.back());
        }
    }
    return line;
}

void DialogueRunner::Step() {
    RunState& state = *state_;
    if (state.stack.empty()) {
        End();
        return;
    }
    Frame& frame = state.stack.back();
    if (frame.next >= frame.block->size()) {
        // A finished block gives control back to the one below; once the stack is empty, the next
        // Step ends the run.
        state.stack.pop_back();
        return;
    }
    // Advance before acting: the cases below may push or clear frames, after which `frame` must
    // not be used. `statement` lies in the program, not on the stack, so those changes do not
    // touch it.
    const Statement& statement = (*frame.block)[frame.next++];
    const auto variables = [this](const std::string& name) { return Variables().TryGetValue(name); };
    const std::uint64_t run = state.run;
    switch (statement.kind) {
        case Statement::Kind::Line: {
            state.jumpsWithoutLine = 0;
            // Set before the call, as the view may complete the line inside RunLine and
            // OnLineComplete accepts that only in this phase.
            state.phase = Phase::WaitingForLine;
            const Engine::ObjectRef<DialogueRunner> self(this);
            dialogueView.Get()->RunLine(MakeLine(statement.line), [self, run] {
                if (DialogueRunner* runner = self.Get()) {
                    runner->OnLineComplete(run);
                }
            });
            return;
        }
        case Statement::Kind::Options: {
            state.jumpsWithoutLine = 0;
            state.phase = Phase::WaitingForOption;
            std::vector<DialogueOption> options;
            for (std::size_t index = 0; index < statement.options.size(); ++index) {
                options.push_back({MakeLine(statement.options[index].text), static_cast<int>(index)});
            }
            const Engine::ObjectRef<DialogueRunner> self(this);
            // The statement's address goes along so that the pick can find its body.
            dialogueView.Get()->RunOptions(options, [self, run, options = &statement](int index) {
                if (DialogueRunner* runner = self.Get()) {
                    runner->OnOptionSelected(run, options, index);
                }
            });
            return;
        }
        case Statement::Kind::Command: {
            const auto handler = handlers_->find(statement.name);
            if (handler == handlers_->end()) {
                Engine::Debug::LogWarning("No handler for dialogue command '" + statement.name + "'", this);
                return;
            }
            // Copied: the handler may replace itself.
            const CommandHandler call = handler->second;
            // A handler may stop or restart the dialogue; Execute's loop looks at the phase again
            // afterwards.
            call(statement.arguments);
            return;
        }
        case Statement::Kind::If:
            for (const Detail::Branch& branch : statement.branches) {
                // The first arm that holds is pushed and the rest are not evaluated; if none
                // holds, play goes on after the if.
                if (!branch.condition || IsTruthy(Detail::Evaluate(*branch.condition, variables))) {
                    state.stack.push_back({&branch.body, 0});
                    return;
                }
            }
            return;
        case Statement::Kind::Set:
            Variables().SetValue(statement.name, Detail::Evaluate(*statement.value, variables));
            return;
        case Statement::Kind::Declare:
            // A value already stored wins, so declaring again in a later run does not reset it.
            if (!Variables().Contains(statement.name)) {
                Variables().SetValue(statement.name, Detail::Evaluate(*statement.value, variables));
            }
            return;
        case Statement::Kind::Jump:
            // The first 999 jumps pass and the 1000th ends the run; commands and assignments do
            // not reset the count.
            if (++state.jumpsWithoutLine >= MaxJumpsWithoutLine) {
                Engine::Debug::LogError("Dialogue stopped in node '" + state.node + "': " +
                                            std::to_string(MaxJumpsWithoutLine) + " jumps without a line",
                                        this);
                End();
                return;
            }
            if (!EnterNode(statement.name)) {
                End();
            }
            return;
        case Statement::Kind::Stop:
            End();
            return;
    }
}

void DialogueRunner::OnLineComplete(std::uint64_t run) {
    RunState& state = *state_;
    if (state.run != run || state.phase != Phase::WaitingForLine) {
        return;
    }
    state.phase = Phase::Running;
    Execute();
}

void DialogueRunner::OnOptionSelected(std::uint64_t run, const Statement* options, int index) {
    RunState& state = *state_;
    // Run and phase are tested first: `options` may point into a program already cleared, and it
    // is not read unless this run still waits for a choice.
    if (state.run != run || state.phase != Phase::WaitingForOption || index < 0 ||
        index >= static_cast<int>(options->options.size())) {
        return;
    }
    // The frame below already points past the choice, so play goes on there when the body ends.
    state.stack.push_back({&options->options[static_cast<std::size_t>(index)].body, 0});
    // The choice's callers finish hearing of it before its first line comes.
    state.phase = Phase::ContinueNextFrame;
}

}  // namespace Platform::Dialogue
