#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/UI/Core/PresentableBase.h"

namespace Platform::Di {
class Container;
class SignalBus;
}  // namespace Platform::Di
namespace Platform::Ui {
class ScrollRect;
}
namespace Tarnwick::Quillmoor::UI {
class ResourceHeaderPresenter;
}

namespace Tarnwick::Quillmoor::Shop {

struct ShopPresenterPayload {
    bool ResetShopToTop = false;
    // A section id; empty leaves the page where it is.
    std::string TargetSection;
};

// The older shop popup of the name-addressed popup queue: a scrolling page of section titles that opens at
// the top or at a section, follows focus signals while it is up and keeps the resource header in front of
// it. Its presentation ends when the popup is closed (its object deactivated, also by the back key), which
// tells the shop it closed.
class ShopPresenter : public PresentableBase<ShopPresenterPayload> {
public:
    using Payload = ShopPresenterPayload;

    static constexpr float ScrollSeconds = 0.4491018F;
    // How long the page settles after opening before the popup waits to be closed.
    static constexpr int SettleMilliseconds = 299;

    // Set in the scene.
    Platform::Engine::ObjectRef<UI::ResourceHeaderPresenter> ResourceHeader;
    Platform::Engine::ObjectRef<Platform::Ui::ScrollRect> ShopScrollView;

    void Setup(std::shared_ptr<Platform::Di::SignalBus> signalBus);
    using InjectMethod =
        Platform::Di::InjectMethod<&ShopPresenter::Setup, Platform::Di::Optional<Platform::Di::SignalBus>>;
    void InjectDependencies(Platform::Di::Container& container) override;

    using PresentableBase::Present;
    [[nodiscard]] Platform::Async::Task<> Present(const Payload& payload) override;

    // Tweens the page so the section's title stands at the top; a section without a title, or a page that
    // does not scroll, stays where it is. Cancelling `ct` stops the tween and ends the wait normally.
    [[nodiscard]] Platform::Async::Task<> ScrollToSection(std::string sectionId,
                                                          Platform::Async::CancellationToken ct);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Platform::Di::SignalBus> signalBus_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> focus_;
    // Ends when the object stops being active: what the header and the presentation wait for.
    Platform::Engine::RuntimeOnly<std::optional<Platform::Async::TaskCompletionSource<>>> shown_;
};

}  // namespace Tarnwick::Quillmoor::Shop
