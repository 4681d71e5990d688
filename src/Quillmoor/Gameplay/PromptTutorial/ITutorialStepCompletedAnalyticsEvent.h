/*
 * Pairs a read-only event interface with an immutable implementation that carries the tutorial's
 * id, the step's index and its description.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// One step of a tutorial was done.
class ITutorialStepCompletedAnalyticsEvent {
public:
    virtual ~ITutorialStepCompletedAnalyticsEvent() = default;

    [[nodiscard]] virtual const std::string& TutorialID() const = 0;
    [[nodiscard]] virtual int32_t StepIndex() const = 0;
    [[nodiscard]] virtual const std::string& Description() const = 0;
};

class TutorialStepCompletedAnalyticsEvent final : public ITutorialStepCompletedAnalyticsEvent {
public:
    // Takes both strings by value and moves them in, so a caller passing temporaries pays for no
    // extra copy.
    TutorialStepCompletedAnalyticsEvent(std::string tutorialId, int32_t stepIndex, std::string description)
        : tutorialId_(std::move(tutorialId)), stepIndex_(stepIndex), description_(std::move(description)) {}

    // This and Description return references into the event, which end with it; StepIndex returns
    // a plain copy.
    [[nodiscard]] const std::string& TutorialID() const override { return tutorialId_; }
    [[nodiscard]] int32_t StepIndex() const override { return stepIndex_; }
    [[nodiscard]] const std::string& Description() const override { return description_; }

private:
    std::string tutorialId_;
    int32_t stepIndex_;
    std::string description_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
