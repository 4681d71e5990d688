/*
 * Declares the component that stands between a badge's picture and the code that manages badges.
 * The countdown and the button are references set on the template, the time controller arrives by
 * method injection, and observers see only a stream of taps.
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

namespace Tarnwick::Quillmoor::Events {

// The script of an event's badge picture: the countdown to the event's end and the tap.
class EventBadgePresenter final : public Platform::Engine::Component,
                                  public UI::Badges::IBadgePresenter,
                                  public Platform::Di::Injectable<EventBadgePresenter> {
public:
    EventBadgePresenter() = default;
    EventBadgePresenter(const EventBadgePresenter&) = default;

    // May be unset; the time controller and the deadline are then simply not passed on.
    Platform::Engine::ObjectRef<Time::UI::LocalizedDeadlinePresenter> LocalizedDeadlinePresenter;
    // May be unset; OnClick still returns a stream, but no tap reaches it.
    Platform::Engine::ObjectRef<Platform::Ui::Button> Button;

    void Init(std::shared_ptr<Tarnwick::Time::ITimeController> timeController);
    using InjectMethod = Platform::Di::InjectMethod<&EventBadgePresenter::Init>;

    void UpdateBadge(const UI::Badges::ITimedBadge& badge) override;
    [[nodiscard]] Platform::Reactive::Observable<Platform::Reactive::Unit> OnClick() override;

protected:
    void OnDestroy() override;

private:
    void ListenToButton();

    // Observers attach to this subject and not to the button, so a single button subscription
    // serves them all.
    Platform::Engine::RuntimeOnly<Platform::Reactive::Subject<Platform::Reactive::Unit>> clicks_;
    // Its active state also tells ListenToButton that the button is already hooked.
    Platform::Engine::RuntimeOnly<Platform::Subscription> buttonClick_;
};

}  // namespace Tarnwick::Quillmoor::Events
