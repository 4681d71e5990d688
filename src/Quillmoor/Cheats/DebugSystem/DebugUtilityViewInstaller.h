#pragma once

#include <memory>
#include <string_view>

#include "Platform/Di/Installer.h"

namespace Platform::Di {
struct InjectContext;
}

namespace Tarnwick::DebugSystem {

class DebugControlViewTemplateProvider;
class DebugControlsPresenter;
class DebugUIPresenter;

// The debug menu of a game context: the view factory, the template registry (unless the parent
// context has one), the debug canvas made with the container, its controls list and the standard
// templates.
class DebugUtilityViewInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;

    // A copy of "DebugUtility/DebugUtilityCanvas" that survives scene loads; its list fills from the
    // container asking.
    [[nodiscard]] static std::shared_ptr<DebugUIPresenter> CreateDebugUtilityCanvas(
        const Platform::Di::InjectContext& context);
    // The first controls presenter in the canvas, inactive ones included.
    [[nodiscard]] static std::shared_ptr<DebugControlsPresenter> LocateDebugControlsPresenter(
        const Platform::Di::InjectContext& context);
    // A copy of the standard-templates asset, injected by the container asking.
    [[nodiscard]] static std::shared_ptr<DebugControlViewTemplateProvider>
    CreateDebugControlPresenterTemplateProvider(const Platform::Di::InjectContext& context);
};

}  // namespace Tarnwick::DebugSystem
