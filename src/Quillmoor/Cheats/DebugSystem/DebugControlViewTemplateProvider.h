/*
 * Declares one asset that supplies templates for three control kinds through three instances of
 * the same interface template. Each kind has its own tagged Get that reads the matching asset
 * setting, while Inject, Initialize and Dispose tie the asset to the shared registry. Inject has
 * to run first, because Initialize throws without a registry.
 */
#pragma once

#include <memory>

#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Cheats/DebugSystem/ButtonDebugControlView.h"
#include "Quillmoor/Cheats/DebugSystem/IButtonDebugControl.h"
#include "Quillmoor/Cheats/DebugSystem/IDebugControlViewTemplateProvider.h"
#include "Quillmoor/Cheats/DebugSystem/IRangeDebugControl.h"
#include "Quillmoor/Cheats/DebugSystem/IToggleDebugControl.h"
#include "Quillmoor/Cheats/DebugSystem/RangeDebugControlView.h"
#include "Quillmoor/Cheats/DebugSystem/ToggleDebugControlView.h"

namespace Tarnwick::DebugSystem {

// The standard templates: the button, toggle and range views, registered for their kinds while the
// container that injected this asset lives.
class DebugControlViewTemplateProvider final
    : public IDebugControlViewTemplateProviderOf<IButtonDebugControl>,
      public IDebugControlViewTemplateProviderOf<IToggleDebugControl>,
      public IDebugControlViewTemplateProviderOf<IRangeDebugControl>,
      public Platform::Di::IInitializable,
      public Platform::IDisposable {
public:
    using Interfaces = Platform::Di::Interfaces<IDebugControlViewTemplateProviderOf<IButtonDebugControl>,
                                                IDebugControlViewTemplateProviderOf<IToggleDebugControl>,
                                                IDebugControlViewTemplateProviderOf<IRangeDebugControl>>;
    // Asset settings.
    Platform::Engine::ObjectRef<ButtonDebugControlView> buttonDebugControlViewTemplate;
    // May be left empty: Get then returns null for the toggle kind, and the other two kinds are
    // unaffected.
    Platform::Engine::ObjectRef<ToggleDebugControlView> toggleDebugControlViewTemplate;
    Platform::Engine::ObjectRef<RangeDebugControlView> rangeDebugControlViewTemplate;

    // The asset is created without arguments, so the registry arrives through this method instead
    // of a constructor; the alias below names it for the container.
    void Inject(std::shared_ptr<IDebugControlViewTemplateProvider> provider) {
        provider_ = std::move(provider);
    }
    using InjectMethod = Platform::Di::InjectMethod<&DebugControlViewTemplateProvider::Inject>;

    // Registers the button, toggle and range kinds, in that order; Dispose unregisters them likewise.
    void Initialize() override;
    void Dispose() override;

    // The three overloads differ in the tag's type alone, which carries no data. A call with
    // DebugControlKindTag<IToggleDebugControl>{}, for example, returns the object of
    // toggleDebugControlViewTemplate.
    [[nodiscard]] Platform::Engine::GameObject* Get(DebugControlKindTag<IButtonDebugControl> kind) override;
    [[nodiscard]] Platform::Engine::GameObject* Get(DebugControlKindTag<IToggleDebugControl> kind) override;
    [[nodiscard]] Platform::Engine::GameObject* Get(DebugControlKindTag<IRangeDebugControl> kind) override;

private:
    // Null until Inject, which is why Initialize and Dispose test it. Shared ownership keeps the
    // registry alive for as long as this asset refers to it.
    std::shared_ptr<IDebugControlViewTemplateProvider> provider_;
};

}  // namespace Tarnwick::DebugSystem
