/*
 * Declares the badge component, which joins three roles: an engine component with references
 * filled in by its template, a badge presenter that shows a deadline and reports taps, and an
 * injection target that gets its time controller through Setup.
 */
#pragma once

#include <memory>

#include "Platform/Core/Subscription.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Di/Injectable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Reactive/Subject.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/UI/Badges/IBadgePresenter.h"

namespace Platform::Ui {
class Button;
}
namespace Tarnwick::Time::UI {
class LocalizedDeadlinePresenter;
}

namespace Tarnwick::Quillmoor::DynamicBundles {

// The dynamic bundles' badge: a sparkle over the countdown to the latest end; a tap opens their popup.
class DynamicBundlesBadgePresenter final : public Platform::Engine::Component,
                                           public UI::Badges::IBadgePresenter,
                                           public Platform::Di::Injectable<DynamicBundlesBadgePresenter> {
public:
    DynamicBundlesBadgePresenter() = default;
    DynamicBundlesBadgePresenter(const DynamicBundlesBadgePresenter&) = default;

    // The template at the badge controller's path: "Button" with "Icon" and "Timer", 140 x 140.
    static void RegisterTemplate();

    // Filled in by the template function. The methods check it for null before use, so a badge
    // without a button simply reports no taps.
    Platform::Engine::ObjectRef<Platform::Ui::Button> Button;
    // Also filled in by the template function; when null, Setup and UpdateBadge skip the
    // countdown.
    Platform::Engine::ObjectRef<Time::UI::LocalizedDeadlinePresenter> DeadlinePresenter;

    void Setup(std::shared_ptr<Tarnwick::Time::ITimeController> timeController);
    using InjectMethod = Platform::Di::InjectMethod<&DynamicBundlesBadgePresenter::Setup>;

    void UpdateBadge(const UI::Badges::ITimedBadge& badge) override;
    [[nodiscard]] Platform::Reactive::Observable<Platform::Reactive::Unit> OnClick() override;

protected:
    void OnDestroy() override;

private:
    void ListenToButton();

    // Stands between the button and the subscribers, so OnClick can hand out a stream even before
    // the button is linked.
    Platform::Engine::RuntimeOnly<Platform::Reactive::Subject<Platform::Reactive::Unit>> clicks_;
    // The one link from the button to clicks_; its active state tells ListenToButton that there is
    // nothing left to do.
    Platform::Engine::RuntimeOnly<Platform::Subscription> buttonClick_;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
