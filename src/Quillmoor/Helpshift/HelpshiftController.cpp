#include "Quillmoor/Helpshift/HelpshiftController.h"

#include "Common/Logging/TWDebug.h"

namespace Tarnwick::Quillmoor::Helpshift {

void HelpshiftController::ShowFAQsUI() {
    Tarnwick::TWDebug::LogWarning("support desk not available");
}

}  // namespace Tarnwick::Quillmoor::Helpshift
