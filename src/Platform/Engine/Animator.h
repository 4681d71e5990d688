#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Event.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/RuntimeOnly.h"

namespace Platform::Engine {

// A small state machine driven by named parameters, as a view's looks are: bool, int, float and trigger
// parameters set by scripts at any time, a table of states and of transitions between them with conditions
// on the parameters. Once a frame, after every Update, the transitions leaving the current state (and those
// from any state) are tested in the order they were added and the first that holds is taken; so a parameter
// set several times in a frame changes the state at most once, by its last value. A trigger stays set until
// a transition uses it or it is reset.
class Animator : public Component {
public:
    enum class ParameterType { Float, Int, Bool, Trigger };
    enum class ConditionMode {
        // Bools and triggers.
        If,
        IfNot,
        // Numbers, against `threshold`.
        Greater,
        Less,
        Equals,
        NotEqual,
    };
    struct Condition {
        std::string parameter;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0;
    };
    struct Transition {
        // The state it leaves; AnyState for every state but `to`.
        std::string from;
        std::string to;
        // All must hold; none: taken at the first evaluation.
        std::vector<Condition> conditions;
    };
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Bool;
        // Bools and triggers as 0 or 1, ints as whole numbers.
        float value = 0;
    };
    static constexpr std::string_view AnyState = "*";

    void AddParameter(std::string name, ParameterType type, float defaultValue = 0);
    // The first state added is the one the animator starts in.
    void AddState(std::string name);
    void AddTransition(Transition transition);

    // Setting or reading a parameter that was not added, or of another type, is a programming error.
    void SetBool(std::string_view name, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int32_t value);
    [[nodiscard]] int32_t GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    [[nodiscard]] float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    [[nodiscard]] bool HasParameter(std::string_view name) const;

    [[nodiscard]] const std::string& CurrentState() const { return current_; }
    [[nodiscard]] const std::vector<Parameter>& Parameters() const { return parameters_; }
    // Tests the transitions now (the frame does it after Update); true when the state changed.
    bool Evaluate();
    // (from, to), raised on each change of state.
    [[nodiscard]] Platform::Event<const std::string&, const std::string&>& StateChanged() {
        return *stateChanged_;
    }

protected:
    void LateUpdate() override;

private:
    [[nodiscard]] Parameter& Find(std::string_view name, ParameterType type);
    [[nodiscard]] const Parameter& Find(std::string_view name, ParameterType type) const;
    [[nodiscard]] bool Holds(const Transition& transition) const;

    std::vector<Parameter> parameters_;
    std::vector<std::string> states_;
    std::vector<Transition> transitions_;
    std::string current_;
    RuntimeOnly<Platform::Event<const std::string&, const std::string&>> stateChanged_;
};

}  // namespace Platform::Engine
