/*
 * Moves the current state along the first transition whose conditions hold. Parameters and states
 * must be added before the transitions that name them, because AddTransition checks both and
 * evaluation relies on that check. A parameter is kept as a float whatever its type, and the typed
 * setters and getters go through Find, which throws on an unknown name or a wrong type. LateUpdate
 * calls Evaluate, which takes at most one transition a call.
 */
#include "Platform/Engine/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Platform::Engine {

namespace {

const char* TypeName(Animator::ParameterType type) {
    switch (type) {
        case Animator::ParameterType::Float:
            return "float";
        case Animator::ParameterType::Int:
            return "int";
        case Animator::ParameterType::Bool:
            return "bool";
        case Animator::ParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

}  // namespace

void Animator::AddParameter(std::string name, ParameterType type, float defaultValue) {
    if (HasParameter(name)) {
        throw std::logic_error("Animator parameter \"" + name + "\" added twice");
    }
    // Brings the default to the form the getters and conditions expect: an Int of 2.7 becomes 2
    // and -2.7 becomes -2, a Bool or Trigger of 0.5 becomes 1. A trigger with a non-zero default
    // thus starts out set.
    if (type == ParameterType::Int) {
        defaultValue = std::trunc(defaultValue);
    } else if (type == ParameterType::Bool || type == ParameterType::Trigger) {
        defaultValue = defaultValue != 0 ? 1.0F : 0.0F;
    }
    parameters_.push_back({std::move(name), type, defaultValue});
}

void Animator::AddState(std::string name) {
    if (current_.empty()) {
        current_ = name;
    }
    states_.push_back(std::move(name));
}

void Animator::AddTransition(Transition transition) {
    const auto known = [this](const std::string& state) {
        return std::find(states_.begin(), states_.end(), state) != states_.end();
    };
    // AnyState is accepted as a source only; "*" as a target passes only if a state of that name
    // was added.
    if ((transition.from != AnyState && !known(transition.from)) || !known(transition.to)) {
        throw std::logic_error("Animator transition " + transition.from + " -> " + transition.to +
                               " names a state that was not added");
    }
    // Holds and Evaluate dereference their parameter lookups without testing for the end; this
    // check, and parameters never being removed, keeps that valid.
    for (const auto& condition : transition.conditions) {
        if (!HasParameter(condition.parameter)) {
            throw std::logic_error("Animator transition condition on unknown parameter \"" +
                                   condition.parameter + "\"");
        }
    }
    transitions_.push_back(std::move(transition));
}

bool Animator::HasParameter(std::string_view name) const {
    return std::any_of(parameters_.begin(), parameters_.end(),
                       [name](const Parameter& parameter) { return parameter.name == name; });
}

Animator::Parameter& Animator::Find(std::string_view name, ParameterType type) {
    // The const overload does the search; casting const away is allowed because this animator, and
    // so the parameter found in it, is not const.
    return const_cast<Parameter&>(std::as_const(*this).Find(name, type));
}

const Animator::Parameter& Animator::Find(std::string_view name, ParameterType type) const {
    for (const auto& parameter : parameters_) {
        if (parameter.name == name) {
            if (parameter.type != type) {
                throw std::logic_error("Animator parameter \"" + parameter.name + "\" is a " +
                                       TypeName(parameter.type) + ", not a " + TypeName(type));
            }
            return parameter;
        }
    }
    throw std::logic_error("Animator has no parameter \"" + std::string(name) + "\"");
}

void Animator::SetBool(std::string_view name, bool value) {
    Find(name, ParameterType::Bool).value = value ? 1.0F : 0.0F;
}
bool Animator::GetBool(std::string_view name) const {
    return Find(name, ParameterType::Bool).value != 0;
}
void Animator::SetInteger(std::string_view name, int32_t value) {
    Find(name, ParameterType::Int).value = static_cast<float>(value);
}
int32_t Animator::GetInteger(std::string_view name) const {
    return static_cast<int32_t>(Find(name, ParameterType::Int).value);
}
void Animator::SetFloat(std::string_view name, float value) {
    Find(name, ParameterType::Float).value = value;
}
float Animator::GetFloat(std::string_view name) const {
    return Find(name, ParameterType::Float).value;
}
void Animator::SetTrigger(std::string_view name) {
    Find(name, ParameterType::Trigger).value = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    Find(name, ParameterType::Trigger).value = 0;
}

bool Animator::Holds(const Transition& transition) const {
    for (const auto& condition : transition.conditions) {
        const auto parameter = std::find_if(parameters_.begin(), parameters_.end(), [&](const Parameter& p) {
            return p.name == condition.parameter;
        });
        const float value = parameter->value;
        bool holds = false;
        // Nothing ties a mode to a parameter type: If on an Int of 3 holds, since the value is not
        // zero. Equals and NotEqual compare floats exactly, without a tolerance.
        switch (condition.mode) {
            case ConditionMode::If:
                holds = value != 0;
                break;
            case ConditionMode::IfNot:
                holds = value == 0;
                break;
            case ConditionMode::Greater:
                holds = value > condition.threshold;
                break;
            case ConditionMode::Less:
                holds = value < condition.threshold;
                break;
            case ConditionMode::Equals:
                holds = value == condition.threshold;
                break;
            case ConditionMode::NotEqual:
                holds = value != condition.threshold;
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

bool Animator::Evaluate() {
    for (const auto& transition : transitions_) {
        // From AnyState, a transition to the current state is skipped, or it could be taken again
        // each frame while its conditions hold. A transition naming the same state as source and
        // target does count, and raises the event with both names equal.
        const bool leaves =
            transition.from == AnyState ? transition.to != current_ : transition.from == current_;
        if (!leaves || !Holds(transition)) {
            continue;
        }
        // The triggers a transition used are spent.
        for (const auto& condition : transition.conditions) {
            // Only the transition taken clears its triggers; one that failed on another condition
            // leaves them set for a later call.
            auto& parameter = *std::find_if(parameters_.begin(), parameters_.end(), [&](const Parameter& p) {
                return p.name == condition.parameter;
            });
            if (parameter.type == ParameterType::Trigger) {
                parameter.value = 0;
            }
        }
        // The state is switched before the event is raised, so a handler reading CurrentState gets
        // the new one. As the call ends here, with A -> B and B -> C both holding, C is reached on
        // the next call.
        const std::string from = std::exchange(current_, transition.to);
        stateChanged_->Invoke(from, current_);
        return true;
    }
    return false;
}

void Animator::LateUpdate() {
    Evaluate();
}

}  // namespace Platform::Engine
