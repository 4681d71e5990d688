/*
 * Registers a dump command that asks the shared support desk for its JSON at each run; the
 * registration lasts until Dispose.
 */
#include "Quillmoor/Helpshift/HelpshiftAutomationCommands.h"

#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Services/SupportDesk/SupportDesk.h"

namespace Tarnwick::Quillmoor::Helpshift {

void HelpshiftAutomationCommands::Initialize() {
    dumpRegistration_ = Platform::Automation::CommandRegistry::Global().RegisterDump(
        DumpCommandName, [] { return Platform::Services::SupportDesk::SupportDesk::Instance()->DumpJson(); });
}

}  // namespace Tarnwick::Quillmoor::Helpshift
