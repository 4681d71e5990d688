#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Quillmoor/ScriptedFlow/IScriptedFlowIdentifier.h"

namespace Tarnwick::Quillmoor::ScriptedFlow {

// A flow written as a dialogue script: the resource path of the program and the node it starts at.
class ScriptedFlowYarnIdentifier final : public IScriptedFlowIdentifier {
public:
    ScriptedFlowYarnIdentifier(std::string programPath, std::string node)
        : ProgramPath(std::move(programPath)), Node(std::move(node)) {}

    [[nodiscard]] std::string_view TypeName() const override { return "ScriptedFlowYarnIdentifier"; }

    std::string ProgramPath;
    std::string Node;
};

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
