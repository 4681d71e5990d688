#pragma once

#include <string_view>

namespace Tarnwick::Quillmoor::ScriptedFlow {

// Names what a scripted flow runs. The controller knows its kinds by their type; the type's name is what
// a refusal of an unknown kind reports.
class IScriptedFlowIdentifier {
public:
    virtual ~IScriptedFlowIdentifier() = default;

    [[nodiscard]] virtual std::string_view TypeName() const = 0;

protected:
    IScriptedFlowIdentifier() = default;
    IScriptedFlowIdentifier(const IScriptedFlowIdentifier&) = default;
    IScriptedFlowIdentifier& operator=(const IScriptedFlowIdentifier&) = default;
};

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
