/*
 * Registers the haptics dump with the global command registry; the callback asks the shared
 * library at each dump and captures nothing from this object.
 */
#include "Quillmoor/Haptics/HapticsAutomationCommands.h"

#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Services/Haptics/HapticsLibrary.h"

namespace Tarnwick::Quillmoor::Haptics {

void HapticsAutomationCommands::Initialize() {
    dumpRegistration_ = Platform::Automation::CommandRegistry::Global().RegisterDump(
        DumpCommandName, [] { return Platform::Services::Haptics::HapticsLibrary::Shared()->DumpJson(); });
}

}  // namespace Tarnwick::Quillmoor::Haptics
