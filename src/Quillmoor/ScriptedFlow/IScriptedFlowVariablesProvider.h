#pragma once

#include <any>
#include <string>
#include <utility>
#include <vector>

namespace Tarnwick::Quillmoor::ScriptedFlow {

// A feature that gives every scripted flow some script variables ("$name"). Values may be of any type;
// numbers, texts, booleans and null reach the script, anything else is left out.
class IScriptedFlowVariablesProvider {
public:
    using Variable = std::pair<std::string, std::any>;

    virtual ~IScriptedFlowVariablesProvider() = default;

    [[nodiscard]] virtual std::vector<Variable> ProvideVariables() = 0;

protected:
    IScriptedFlowVariablesProvider() = default;
    IScriptedFlowVariablesProvider(const IScriptedFlowVariablesProvider&) = default;
    IScriptedFlowVariablesProvider& operator=(const IScriptedFlowVariablesProvider&) = default;
};

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
