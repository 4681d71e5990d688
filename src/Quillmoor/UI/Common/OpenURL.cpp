/*
 * Looks for a link in the text under the pointer and passes it to the platform opener; a miss does
 * nothing.
 */
#include "Quillmoor/UI/Common/OpenURL.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Input.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/RenderMode.h"
#include "Platform/Ui/Text.h"

void OpenURL::OpenLinkInText(const Platform::Ui::Text& label) {
    const Platform::Ui::Camera* camera = nullptr;
    if (auto* canvas = label.GetComponentInParent<Platform::Ui::Canvas>()) {
        Platform::Ui::Canvas& root = canvas->RootCanvas();
        // Overlay canvases are drawn directly in screen space, so the camera stays null; other
        // modes use the root canvas's camera.
        if (root.GetRenderMode() != Platform::Ui::RenderMode::ScreenSpaceOverlay) {
            camera = root.WorldCamera();
        }
    }
    if (const auto link = label.FindLinkAt(Platform::Engine::Input::PointerPosition(), camera)) {
        OpenLink(*link);
    }
}

void OpenURL::OpenLink(const std::string& url) {
    Platform::Engine::Application::OpenURL(url);
}
