#pragma once

#include <memory>
#include <string_view>

#include "Platform/Core/Subscription.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Di/Injectable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Reactive/Subject.h"
#include "Quillmoor/UI/Badges/IBadgePresenter.h"

namespace Platform::Ui {
class Button;
}
namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Time::UI {
class LocalizedDeadlinePresenter;
}

namespace Tarnwick::Quillmoor::Bundle::UI {

// The running bundle offer's badge beside the board and on the town map: a gift with the offer's
// countdown; a tap runs the badge's action.
class BundleBadgePresenter final : public Platform::Engine::Component,
                                   public Quillmoor::UI::Badges::IBadgePresenter,
                                   public Platform::Di::Injectable<BundleBadgePresenter> {
public:
    // The template's path in the build's resources, as the bundle rows name it.
    static constexpr std::string_view TemplatePath = "Bundles/BundleBadge";

    BundleBadgePresenter() = default;
    BundleBadgePresenter(const BundleBadgePresenter&) = default;

    // A square "BundleBadge" that is one button, with the gift "Icon" and the countdown "Timer" under it.
    static void RegisterTemplate();

    Platform::Engine::ObjectRef<Platform::Ui::Button> Button;
    Platform::Engine::ObjectRef<Time::UI::LocalizedDeadlinePresenter> DeadlinePresenter;

    void Setup(std::shared_ptr<Time::ITimeController> timeController);
    using InjectMethod = Platform::Di::InjectMethod<&BundleBadgePresenter::Setup>;

    void UpdateBadge(const Quillmoor::UI::Badges::ITimedBadge& badge) override;
    [[nodiscard]] Platform::Reactive::Observable<Platform::Reactive::Unit> OnClick() override;

protected:
    void OnDestroy() override;

private:
    void ListenToButton();

    Platform::Engine::RuntimeOnly<Platform::Reactive::Subject<Platform::Reactive::Unit>> clicks_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> buttonClick_;
};

}  // namespace Tarnwick::Quillmoor::Bundle::UI
