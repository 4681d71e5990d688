/*
 * Runs the UI's step of the frame and hooks it to the current application. The phases build on
 * each other: scale factors are set before the roots are placed, and text meshes are rebuilt last,
 * after layout has settled the rectangles. EnsureInstalled may be called repeatedly, as it
 * remembers which application it has hooked.
 */
#include "Platform/Ui/CanvasUpdateRegistry.h"

#include <vector>

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasScaler.h"
#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/Text.h"

namespace Platform::Ui {
namespace {

struct Installation {
    Engine::Application* application = nullptr;
    Subscription hook;
};

// The static lives until the program ends, which keeps the subscription held between frames.
Installation& Installed() {
    static Installation installation;
    return installation;
}

}  // namespace

void CanvasUpdateRegistry::PerformUpdate() {
    // Copies: callbacks may enable or disable canvases.
    const std::vector<Canvas*> canvases = Canvas::AllCanvases();
    for (auto* canvas : canvases) {
        if (auto* scaler = canvas->GetComponent<CanvasScaler>();
            scaler != nullptr && scaler->IsActiveAndEnabled()) {
            scaler->Handle();
        }
    }
    // Fetches the list again instead of using the copy, so canvases switched on or off meanwhile
    // are taken as they are now.
    for (auto* canvas : Canvas::AllCanvases()) {
        if (canvas->IsRootCanvas()) {
            canvas->UpdateRootPlacement();
        }
    }
    // An exception from a listener is logged here so that layout and text are still rebuilt this
    // frame.
    try {
        Canvas::WillRenderCanvases().Invoke();
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
    LayoutRebuilder::RebuildMarked();
    Text::RebuildMarkedMeshes();
}

void CanvasUpdateRegistry::EnsureInstalled() {
    auto& installed = Installed();
    auto* application = Engine::Application::Current();
    if (application == nullptr || installed.application == application) {
        return;
    }
    // The previous application's hook is let go before the new one is stored.
    installed.hook.Detach();
    installed.application = application;
    installed.hook = Engine::Application::AddFrameHook(Engine::HookPhase::PreRender, [] { PerformUpdate(); });
}

bool CanvasUpdateRegistry::IsRebuildingLayout() {
    return LayoutRebuilder::IsRebuildingLayout();
}

}  // namespace Platform::Ui
