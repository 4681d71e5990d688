/*
 * Collects the script variables that the registered providers offer and turns their loosely typed
 * values into dialogue values: Walk asks each provider afresh, and ToValue decides value by value
 * what a script can take.
 */
#include "Quillmoor/ScriptedFlow/ScriptedFlowVariables.h"

#include <any>
#include <cstdint>
#include <optional>
#include <string_view>

#include "Quillmoor/ScriptedFlow/IScriptedFlowVariablesProvider.h"

namespace Tarnwick::Quillmoor::ScriptedFlow {

namespace {

template <class T>
bool Is(const std::any& value) {
    // The stored type must match exactly, with no conversion: an unsigned int is neither int nor
    // double here, so ToValue gives nullopt for it.
    return value.type() == typeid(T);
}

std::optional<Platform::Dialogue::Value> ToValue(const std::any& value) {
    using Platform::Dialogue::Value;
    // An empty value stays in the result as a script null, whereas an unsupported type drops its
    // variable altogether.
    if (!value.has_value() || Is<std::nullptr_t>(value)) {
        return Value(nullptr);
    }
    if (Is<bool>(value)) {
        return Value(std::any_cast<bool>(value));
    }
    if (Is<double>(value)) {
        return Value(std::any_cast<double>(value));
    }
    if (Is<float>(value)) {
        return Value(static_cast<double>(std::any_cast<float>(value)));
    }
    if (Is<int>(value)) {
        return Value(static_cast<double>(std::any_cast<int>(value)));
    }
    if (Is<std::int64_t>(value)) {
        // Above 2^53 a double can't hold every whole number: 9007199254740993 arrives in the
        // script as 9007199254740992.
        return Value(static_cast<double>(std::any_cast<std::int64_t>(value)));
    }
    if (Is<std::string>(value)) {
        return Value(std::any_cast<std::string>(value));
    }
    if (Is<const char*>(value)) {
        return Value(std::string(std::any_cast<const char*>(value)));
    }
    if (Is<std::string_view>(value)) {
        return Value(std::string(std::any_cast<std::string_view>(value)));
    }
    return std::nullopt;
}

}  // namespace

std::vector<ScriptedFlowVariables::Variable> ScriptedFlowVariables::Walk() const {
    std::vector<Variable> variables;
    if (providers_ == nullptr) {
        return variables;
    }
    // A provider registering another while it is asked must not move the list under the walk.
    const Providers providers = *providers_;
    for (const auto& provider : providers) {
        if (provider == nullptr) {
            continue;
        }
        for (auto& [name, value] : provider->ProvideVariables()) {
            // Names are not compared, so when two providers offer the same one both pairs are
            // returned, the earlier provider's first.
            if (auto converted = ToValue(value)) {
                variables.emplace_back(name, std::move(*converted));
            }
        }
    }
    return variables;
}

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
