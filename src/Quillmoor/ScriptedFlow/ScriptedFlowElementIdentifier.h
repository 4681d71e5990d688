#pragma once

#include <string>

#include "Platform/Engine/Component.h"

namespace Tarnwick::Quillmoor::ScriptedFlow {

// Names a UI element for the scripted flows' commands ("sethighlight TasksButton").
class ScriptedFlowElementIdentifier : public Platform::Engine::Component {
public:
    // Set in the scene.
    std::string Identifier;

    // Without surrounding white space; letter case is kept.
    [[nodiscard]] std::string GetIdentifier() const;
};

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
