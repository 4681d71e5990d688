/*
 * Binds the overlay as a single instance made by a factory method, and its switch as a single
 * instance made with the context. The factory prefers an overlay that already exists and otherwise
 * copies the template. Both paths return a pointer that does not own the overlay, because the
 * engine object's lifetime is not tied to the container.
 */
#include "Quillmoor/Utilities/PerformanceOverlayInstaller.h"

#include <stdexcept>
#include <string>

#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Ui/PerformanceOverlay.h"
#include "Quillmoor/Utilities/PerformanceOverlayController.h"

namespace Tarnwick::Quillmoor::Utilities {

void PerformanceOverlayInstaller::InstallBindings(Platform::Di::Container& container) {
    container.Bind<Platform::Ui::PerformanceOverlay>().FromMethod(&CreateOverlay).AsSingle();
    container.Bind<PerformanceOverlayController>().AsSingle().NonLazy();
}

std::shared_ptr<Platform::Ui::PerformanceOverlay> PerformanceOverlayInstaller::CreateOverlay() {
    using Platform::Ui::PerformanceOverlay;
    // The overlay survives scene loads and so context restarts: a restarted context takes it over
    // instead of stacking a second one.
    if (auto* kept = Platform::Engine::Object::FindObjectOfType<PerformanceOverlay>(true)) {
        return Platform::Di::NonOwning(kept);
    }
    // Registration comes before the load, which looks the template up by its path.
    PerformanceOverlay::RegisterTemplate();
    const auto* original = Platform::Engine::Resources::LoadTemplate(PerformanceOverlay::TemplatePath);
    if (original == nullptr) {
        throw std::runtime_error("No template \"" + std::string(PerformanceOverlay::TemplatePath) + "\"");
    }
    auto* copy = Platform::Engine::Object::Instantiate(*original);
    copy->SetName(original->Name());
    // Marks the copied root, since the overlay may sit on a child. Without it the search above
    // would have nothing to find after a scene load.
    Platform::Engine::Object::DontDestroyOnLoad(copy);
    auto* overlay = copy->GetComponentInChildren<PerformanceOverlay>(true);
    if (overlay == nullptr) {
        throw std::runtime_error("The \"PerformanceOverlay\" template holds no overlay");
    }
    return Platform::Di::NonOwning(overlay);
}

}  // namespace Tarnwick::Quillmoor::Utilities
