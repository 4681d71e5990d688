#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Quillmoor/ScriptedFlow/ScriptedFlowVariables.h"
#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Platform::Di {
class Container;
}
namespace Platform::Dialogue {
class Program;
}

namespace Tarnwick::Quillmoor::ScriptedFlow {

// Asks for the scripted flow screen: the loaded program, its start node, the flow's variables (walked
// when the screen begins) and the game context's container.
class ScriptedFlowUIHandle final : public Tarnwick::UI::UIHandleBase {
public:
    ScriptedFlowUIHandle(std::shared_ptr<const Platform::Dialogue::Program> program, std::string yarnNode,
                         ScriptedFlowVariables variables, Platform::Di::Container& container)
        : program_(std::move(program)),
          yarnNode_(std::move(yarnNode)),
          variables_(std::move(variables)),
          container_(container) {}

    [[nodiscard]] const std::shared_ptr<const Platform::Dialogue::Program>& Program() const {
        return program_;
    }
    [[nodiscard]] const std::string& YarnNode() const { return yarnNode_; }
    [[nodiscard]] const ScriptedFlowVariables& Variables() const { return variables_; }
    [[nodiscard]] Platform::Di::Container& Container() const { return container_; }

private:
    std::shared_ptr<const Platform::Dialogue::Program> program_;
    std::string yarnNode_;
    ScriptedFlowVariables variables_;
    Platform::Di::Container& container_;
};

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
