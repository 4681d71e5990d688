/*
 * Reports a tutorial's start, its finished steps and its end, tied together by the tutorial id
 * passed to each call.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// Tutorial progress for analytics; the callers choose the tutorial ids.
class ITutorialAnalyticsController {
public:
    virtual ~ITutorialAnalyticsController() = default;

    virtual void SendTutorialStarted(const std::string& tutorialId) = 0;
    // Tutorial passes its zero-based step here before advancing, and an empty description when the
    // step has no text.
    virtual void SendTutorialStepCompleted(const std::string& tutorialId, int32_t stepIndex,
                                           const std::string& description) = 0;
    virtual void SendTutorialCompleted(const std::string& tutorialId) = 0;

protected:
    ITutorialAnalyticsController() = default;
    ITutorialAnalyticsController(const ITutorialAnalyticsController&) = default;
    ITutorialAnalyticsController& operator=(const ITutorialAnalyticsController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
