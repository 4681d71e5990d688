/*
 * Pairs a read-only event interface with an immutable implementation that carries the started
 * tutorial's id.
 */
#pragma once

#include <string>
#include <utility>

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// A tutorial began.
class ITutorialStartedAnalyticsEvent {
public:
    virtual ~ITutorialStartedAnalyticsEvent() = default;

    [[nodiscard]] virtual const std::string& TutorialID() const = 0;
};

class TutorialStartedAnalyticsEvent final : public ITutorialStartedAnalyticsEvent {
public:
    explicit TutorialStartedAnalyticsEvent(std::string tutorialId) : tutorialId_(std::move(tutorialId)) {}

    // Returns a reference into the event, so copy the id if it must outlive the event.
    [[nodiscard]] const std::string& TutorialID() const override { return tutorialId_; }

private:
    std::string tutorialId_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
