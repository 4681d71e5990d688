/*
 * Connects the debug list to the container: on waking it finds the presenter on its own object and
 * hands it the resolved view factory and controls. SetContainer must therefore run before this
 * object wakes.
 */
#include "Quillmoor/Cheats/DebugSystem/DebugControlsPresenterInjector.h"

#include <stdexcept>

#include "Platform/Di/Container.h"
#include "Quillmoor/Cheats/DebugSystem/DebugControlsPresenter.h"
#include "Quillmoor/Cheats/DebugSystem/IDebugControlViewFactory.h"

namespace Tarnwick::DebugSystem {

void DebugControlsPresenterInjector::Awake() {
    auto* presenter = GetComponent<DebugControlsPresenter>();
    if (presenter == nullptr) {
        throw std::logic_error("DebugControlsPresenterInjector needs a DebugControlsPresenter beside it");
    }
    // lock gives null both when no container was set and when it is already gone, so one test
    // covers both cases.
    const auto container = container_.Get().lock();
    if (!container) {
        throw std::logic_error("DebugControlsPresenterInjector woke without the container of its canvas");
    }
    presenter->Inject(container->Resolve<IDebugControlViewFactory>(), container->ResolveAll<IDebugControl>());
}

}  // namespace Tarnwick::DebugSystem
