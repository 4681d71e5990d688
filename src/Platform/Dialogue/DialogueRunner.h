#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Dialogue/Detail/Statement.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"

namespace Platform::Dialogue {

class DialogueViewBase;
class InMemoryVariableStorage;
class Program;
struct Line;

// Plays the nodes of its programs on its view: one line at a time (the view marks it complete), choices
// (the runner goes on in the frame after the pick), commands by their registered handlers, conditions and
// variables from its variable storage. A run ends at the end of a node without a jump, at <<stop>>, on
// Stop, or on an error; the view hears DialogueComplete once per run.
class DialogueRunner : public Engine::Component {
public:
    using CommandHandler = std::function<void(std::vector<std::string>)>;
    // Jumps in a row without a line or a choice before a run is taken for a loop and ended.
    static constexpr int MaxJumpsWithoutLine = 1000;

    // Set in the scene.
    Engine::ObjectRef<DialogueViewBase> dialogueView;
    // Without one the runner keeps its variables on its own object.
    Engine::ObjectRef<InMemoryVariableStorage> variableStorage;

    [[nodiscard]] const std::string& StartNode() const { return startNode_; }
    void SetStartNode(std::string node) { startNode_ = std::move(node); }
    // The language lines are shown in when the string table has them; the script's own text otherwise.
    [[nodiscard]] const std::string& TextLanguage() const { return textLanguage_; }
    void SetTextLanguage(std::string language) { textLanguage_ = std::move(language); }

    // Both stop a running dialogue first.
    void ClearPrograms();
    void AddProgram(std::shared_ptr<const Program> program);

    // Replaces a handler of the same name.
    void AddCommandHandler(const std::string& name, CommandHandler handler);
    void RemoveCommandHandler(const std::string& name);

    // Stops a running dialogue, then plays the node.
    void StartDialogue(const std::string& node);
    [[nodiscard]] bool IsDialogueRunning() const;
    void Stop();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    enum class Phase { Idle, Running, WaitingForLine, WaitingForOption, ContinueNextFrame };
    struct Frame {
        const Detail::Block* block;
        std::size_t next;
    };
    struct RunState {
        Phase phase = Phase::Idle;
        std::uint64_t run = 0;
        bool executing = false;
        int jumpsWithoutLine = 0;
        std::string node;
        const Program* program = nullptr;
        std::vector<Frame> stack;
    };

    void Execute();
    void Step();
    void End();
    bool EnterNode(const std::string& node);
    void OnLineComplete(std::uint64_t run);
    void OnOptionSelected(std::uint64_t run, const Detail::Statement* options, int index);
    [[nodiscard]] InMemoryVariableStorage& Variables();
    [[nodiscard]] Line MakeLine(const Detail::Text& text) const;

    std::string startNode_ = "Start";
    std::string textLanguage_;
    std::vector<std::shared_ptr<const Program>> programs_;
    Engine::RuntimeOnly<std::map<std::string, CommandHandler>> handlers_;
    Engine::RuntimeOnly<RunState> state_;
};

}  // namespace Platform::Dialogue
