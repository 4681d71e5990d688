/*
 * Turns an event's configuration row into a timed badge and keeps track of the badges it has
 * handed to the badge controller. Showing checks the row, builds the badge and records it under
 * the event's identifier; hiding finds it by that identifier and takes it back. A tap carries only
 * the identifier, from which the running event and its row are looked up afresh before the start
 * popup opens.
 */
#include "Quillmoor/Events/EventBadgeController.h"

#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Platform/Engine/Resources.h"
#include "Quillmoor/Events/EventConfigExtensions.h"
#include "Quillmoor/Events/IEventBadgeConfigAttribute.h"
#include "Quillmoor/Events/IEventConfig.h"
#include "Quillmoor/Events/IEventTriggerConfigAttribute.h"
#include "Quillmoor/Events/IEventViewController.h"
#include "Quillmoor/Events/IEventsController.h"
#include "Quillmoor/GameSave/Events/IReadOnlyEventSave.h"
#include "Quillmoor/UI/Badges/IBadgeController.h"
#include "Quillmoor/UI/Badges/ResourcesBadgeLoader.h"
#include "Quillmoor/UI/Badges/TimedBadge.h"

namespace Tarnwick::Quillmoor::Events {

// The context token is optional: a null pointer becomes a default token, so later code can pass
// contextToken_ on without a test.
EventBadgeController::EventBadgeController(std::shared_ptr<UI::Badges::IBadgeController> badgeController,
                                           Platform::Di::Lazy<IEventViewController> eventViewController,
                                           std::shared_ptr<IEventsController> eventsController,
                                           std::shared_ptr<Platform::Async::CancellationToken> contextToken)
    : badgeController_(std::move(badgeController)),
      eventViewController_(std::move(eventViewController)),
      eventsController_(std::move(eventsController)),
      contextToken_(contextToken ? *contextToken : Platform::Async::CancellationToken()) {}

void EventBadgeController::ShowBadge(const IEventConfig& eventConfig) {
    const auto badge = eventConfig.Badge().GetOrElse(nullptr);
    if (badge && badge->IsEnabled()) {
        ShowEventBadge(eventConfig);
    }
}

void EventBadgeController::ShowEventBadge(const IEventConfig& eventConfig) {
    const std::string& identifier = eventConfig.Identifier();
    // One badge per identifier: a second call while the first badge is recorded changes nothing,
    // even if the row now differs. HideBadge must come first to rebuild it.
    if (activeBadges.contains(identifier)) {
        return;
    }
    const auto badge = eventConfig.Badge().GetOrElse(nullptr);
    const auto trigger = eventConfig.Trigger().GetOrElse(nullptr);
    // The order matters: the null tests guard the calls after them. The end time must be checked
    // here because FromEpochSeconds below expects seconds within the clock's range.
    if (!badge || !badge->TemplateName().HasValue() || !trigger || !badge->IsEnabled() ||
        !EventConfigExtensions::IsWithinClockRange(trigger->EndEpochTime())) {
        return;
    }
    const std::string path = badge->TemplateName().GetOrElse(std::string());
    // The name comes from configuration: a badge without its template would be an empty slot.
    if (!Platform::Engine::Resources::HasTemplate(path)) {
        TWDebug::LogError("Couldn't find the event badge template: " + path);
        return;
    }
    // The controller owns the badge through activeBadges and the badge owns this callback, so a
    // strong pointer would form a cycle that keeps both alive. The identifier is captured as a
    // copy, so the callback does not depend on the row's lifetime.
    const std::weak_ptr<EventBadgeController> weak = weak_from_this();
    auto timedBadge = std::make_shared<UI::Badges::TimedBadge>(
        EventConfigExtensions::FromEpochSeconds(trigger->EndEpochTime()), badge->IsSticky(),
        std::make_shared<UI::Badges::ResourcesBadgeLoader>(path), [weak, identifier] {
            if (const auto self = weak.lock()) {
                self->OnBadgeClicked(identifier);
            }
        });
    // The map keeps its own shared pointer, because HideBadge must later pass this same badge to
    // RemoveBadge; the local one is then moved away.
    activeBadges.emplace(identifier, timedBadge);
    badgeController_->SetupBadge(std::move(timedBadge));
}

void EventBadgeController::HideBadge(const IEventConfig& eventConfig) {
    const auto found = activeBadges.find(eventConfig.Identifier());
    if (found == activeBadges.end()) {
        return;
    }
    // Copied before the erase, which invalidates the iterator and releases the map's pointer.
    const std::shared_ptr<UI::Badges::ITimedBadge> badge = found->second;
    activeBadges.erase(found);
    badgeController_->RemoveBadge(badge);
}

void EventBadgeController::OnBadgeClicked(const std::string& identifier) {
    // The event may have ended since the badge was shown; the tap is then ignored.
    const auto event = eventsController_->GetActiveEvent(identifier).GetOrElse(nullptr);
    if (!event) {
        return;
    }
    const auto row = eventsController_->GetConfig(identifier).GetOrElse(nullptr);
    if (!row) {
        return;
    }
    Platform::Async::Forget(eventViewController_->ShowStartPopup(row, event, contextToken_));
}

}  // namespace Tarnwick::Quillmoor::Events
