/*
 * Hands each url unchanged to the engine's application, which does the opening.
 */
#include "Quillmoor/Social/ApplicationLinkOpener.h"

#include "Platform/Engine/Application.h"

namespace Tarnwick::Quillmoor::Social {

void ApplicationLinkOpener::Open(const std::string& url) {
    Platform::Engine::Application::OpenURL(url);
}

}  // namespace Tarnwick::Quillmoor::Social
