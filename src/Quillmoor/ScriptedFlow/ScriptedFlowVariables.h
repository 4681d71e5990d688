#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Dialogue/Value.h"

namespace Tarnwick::Quillmoor::ScriptedFlow {

class IScriptedFlowVariablesProvider;

// The script variables of one flow, read only when walked: every provider registered by then is asked, in
// the order they were registered, so a value is as fresh as the moment the flow's screen begins.
class ScriptedFlowVariables {
public:
    using Providers = std::vector<std::shared_ptr<IScriptedFlowVariablesProvider>>;
    using Variable = std::pair<std::string, Platform::Dialogue::Value>;

    ScriptedFlowVariables() = default;
    explicit ScriptedFlowVariables(std::shared_ptr<const Providers> providers)
        : providers_(std::move(providers)) {}

    // Pairs whose value is not a number, text, boolean or null are left out.
    [[nodiscard]] std::vector<Variable> Walk() const;

private:
    std::shared_ptr<const Providers> providers_;
};

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
