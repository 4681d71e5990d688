/*
 * Trims at each read, so the Identifier set in the scene stays as it was typed.
 */
#include "Quillmoor/ScriptedFlow/ScriptedFlowElementIdentifier.h"

#include "Common/Utility/StringExtensions.h"

namespace Tarnwick::Quillmoor::ScriptedFlow {

std::string ScriptedFlowElementIdentifier::GetIdentifier() const {
    return std::string(Tarnwick::Utility::Trim(Identifier));
}

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
