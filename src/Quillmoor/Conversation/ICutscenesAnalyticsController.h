/*
 * Declares the reporting interface through which callers announce a cutscene's progress without
 * knowing the analytics classes.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Tarnwick::Quillmoor::Conversation {

// Reports the conversations and cut-scenes the player watches: a start, each step, the end.
class ICutscenesAnalyticsController {
public:
    virtual ~ICutscenesAnalyticsController() = default;

    virtual void SendCutsceneStarted(const std::string& cutsceneId) = 0;
    // The caller supplies the index and the path itself, as nothing in this interface keeps track
    // of earlier steps.
    virtual void SendCutsceneStepCompleted(const std::string& cutsceneId, int32_t stepIndex,
                                           const std::string& stepName, const std::string& path) = 0;
    virtual void SendCutsceneCompleted(const std::string& cutsceneId) = 0;

protected:
    // Protected, so the interface cannot be created or copied on its own, which would cut off the
    // derived part.
    ICutscenesAnalyticsController() = default;
    ICutscenesAnalyticsController(const ICutscenesAnalyticsController&) = default;
    ICutscenesAnalyticsController& operator=(const ICutscenesAnalyticsController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Conversation
