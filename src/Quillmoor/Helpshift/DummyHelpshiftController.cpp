/*
 * Answers the support desk's calls with log lines alone: starting, disposing and opening either
 * screen keep no state and depend on nothing earlier, so they can come in whatever order the
 * caller likes.
 */
#include "Quillmoor/Helpshift/DummyHelpshiftController.h"

#include "Platform/Engine/Debug.h"

namespace Tarnwick::Quillmoor::Helpshift {

void DummyHelpshiftController::Initialize() {
    Platform::Engine::Debug::Log("Initializing DummyHelpshiftController (SDK not available in editor)");
}

void DummyHelpshiftController::Dispose() {
    Platform::Engine::Debug::Log("Disposing DummyHelpshiftController (SDK not available in editor)");
}

void DummyHelpshiftController::ShowSupportChatUI() {
    Platform::Engine::Debug::Log("Show Helpshift Support chat (not available in editor)");
}

void DummyHelpshiftController::ShowFAQsUI() {
    Platform::Engine::Debug::Log("Show Helpshift Support FAQs (not available in editor)");
}

}  // namespace Tarnwick::Quillmoor::Helpshift
