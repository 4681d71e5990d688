#pragma once

#include <string_view>
#include <vector>

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/DynamicBundles/UI/DynamicBundlesUIHandle.h"
#include "Quillmoor/UI/Core/UIRootWithResultBase.h"

namespace Platform::Ui {
class Button;
}

namespace Tarnwick::Quillmoor::DynamicBundles {

class DynamicBundlePresenter;

// The dynamic bundles popup: one bundle view per slot, lowest tier first. It ends when the player closes
// it (button, background or back key) or when a bundle was bought; a failed purchase keeps it open.
class DynamicBundlesUIRoot final
    : public Tarnwick::UI::UIRootWithResultBase<DynamicBundlesUIHandle, DynamicBundlesUIResult> {
public:
    static constexpr std::string_view TypeName = "DynamicBundlesUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/DynamicBundlesUIRoot.prefab";
    static constexpr std::string_view TitleTerm = "Popups/DynamicBundles/Title";

    DynamicBundlesUIRoot() = default;
    DynamicBundlesUIRoot(const DynamicBundlesUIRoot&) = default;

    // "Background" and "Content" with "Title", the slots "Slots/DynamicBundle1" to "DynamicBundle3" and
    // "CloseButton".
    static void RegisterTemplate();

    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    std::vector<Platform::Engine::ObjectRef<DynamicBundlePresenter>> BundlePresenters;

protected:
    void Init() override;
    void HandleAndroidBackButtonPressed() override;
    [[nodiscard]] Platform::Async::Task<DynamicBundlesUIResult> IdleWithResult(
        Platform::Async::CancellationToken ct) override;

private:
    [[nodiscard]] Platform::Async::Task<> WaitForClose(Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<DynamicBundlesUIResult> WaitForPurchase(
        Platform::Async::CancellationToken ct);

    // The slots whose bundle has a shop unit: the ones a purchase can come from.
    Platform::Engine::RuntimeOnly<std::vector<Platform::Engine::ObjectRef<DynamicBundlePresenter>>>
        shopUnitViews_;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
