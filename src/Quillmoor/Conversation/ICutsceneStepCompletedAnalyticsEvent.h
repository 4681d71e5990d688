/*
 * Defines the event for one completed step, as a read-only interface and an implementation filled
 * once by its constructor. Readers see the cutscene id, the step's index and name, and the path of
 * choices through the getters, and nothing can be changed afterwards.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Tarnwick::Quillmoor::Conversation {

// One step of a conversation (a line) or of a cut-scene (a page).
class ICutsceneStepCompletedAnalyticsEvent {
public:
    virtual ~ICutsceneStepCompletedAnalyticsEvent() = default;

    [[nodiscard]] virtual const std::string& CutsceneID() const = 0;
    // Passed through as given; no range is enforced here.
    [[nodiscard]] virtual int32_t StepIndex() const = 0;
    // Like the other string getters, this returns a reference into the event, so it must not be
    // kept longer than the event itself.
    [[nodiscard]] virtual const std::string& StepName() const = 0;
    // The letters of the options chosen so far, joined with ",".
    [[nodiscard]] virtual const std::string& Path() const = 0;
};

class CutsceneStepCompletedAnalyticsEvent final : public ICutsceneStepCompletedAnalyticsEvent {
public:
    CutsceneStepCompletedAnalyticsEvent(std::string cutsceneId, int32_t stepIndex, std::string stepName,
                                        std::string path)
        : cutsceneId_(std::move(cutsceneId)),
          stepIndex_(stepIndex),
          stepName_(std::move(stepName)),
          path_(std::move(path)) {}

    [[nodiscard]] const std::string& CutsceneID() const override { return cutsceneId_; }
    [[nodiscard]] int32_t StepIndex() const override { return stepIndex_; }
    [[nodiscard]] const std::string& StepName() const override { return stepName_; }
    [[nodiscard]] const std::string& Path() const override { return path_; }

private:
    std::string cutsceneId_;
    int32_t stepIndex_;
    std::string stepName_;
    std::string path_;
};

}  // namespace Tarnwick::Quillmoor::Conversation
