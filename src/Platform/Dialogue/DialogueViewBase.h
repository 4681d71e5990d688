#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Platform/Core/Event.h"
#include "Platform/Dialogue/Line.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"

namespace Platform::Engine {
class Transform;
}
namespace Platform::Ui {
class Button;
}

namespace Platform::Dialogue {

// What a dialogue runner shows its lines and choices on. The base raises LineUpdate with each line's whole
// text and waits for MarkLineComplete; for a choice it raises OptionsStart, puts one copy of the option
// template per option under the options container (named "Option1", "Option2"...; its text child gets the
// option's words) and, on a tap, removes them, raises OptionsEnd and reports the option's index. Derived
// views override RunLine and RunOptions and hand on to these.
class DialogueViewBase : public Engine::Component {
public:
    // Set in the scene.
    Engine::ObjectRef<Engine::Transform> optionsContainer;
    // Kept inactive; copied for each option.
    Engine::ObjectRef<Ui::Button> optionTemplate;

    [[nodiscard]] Event<const std::string&>& LineUpdate() { return *lineUpdate_; }
    [[nodiscard]] Event<>& OptionsStart() { return *optionsStart_; }
    [[nodiscard]] Event<>& OptionsEnd() { return *optionsEnd_; }
    // Once per run of the runner: at the script's end, after a stop, an unknown node or an error.
    [[nodiscard]] Event<>& DialogueEnd() { return *dialogueEnd_; }

    virtual void RunLine(const Line& line, std::function<void()> onComplete);
    virtual void RunOptions(const std::vector<DialogueOption>& options, std::function<void(int)> onSelected);
    // Lets the runner go on past the line shown; nothing while no line waits.
    void MarkLineComplete();
    // Picks an option as its button would; nothing while no choice waits or for an index it does not hold.
    void SelectOption(int index);
    [[nodiscard]] bool IsWaitingForLine() const { return static_cast<bool>(*lineComplete_); }
    [[nodiscard]] bool IsWaitingForOption() const { return static_cast<bool>(*optionSelected_); }

    // The runner's report that its run ended.
    void DialogueComplete();

private:
    void RemoveOptionButtons();

    Engine::RuntimeOnly<Event<const std::string&>> lineUpdate_;
    Engine::RuntimeOnly<Event<>> optionsStart_;
    Engine::RuntimeOnly<Event<>> optionsEnd_;
    Engine::RuntimeOnly<Event<>> dialogueEnd_;
    Engine::RuntimeOnly<std::function<void()>> lineComplete_;
    Engine::RuntimeOnly<std::function<void(int)>> optionSelected_;
    Engine::RuntimeOnly<int> optionCount_;
    Engine::RuntimeOnly<std::vector<Engine::ObjectRef<Engine::GameObject>>> optionButtons_;
};

}  // namespace Platform::Dialogue
