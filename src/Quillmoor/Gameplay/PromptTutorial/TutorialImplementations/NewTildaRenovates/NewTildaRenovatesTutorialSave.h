#pragma once

#include <cstdint>

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialImplementations/NewTildaRenovates/IReadOnlyNewTildaRenovatesTutorialSave.h"

namespace Tarnwick::Quillmoor::Tutorials::NewTildaRenovates {

// The newer tutorial's part of the tutorial sub-save: started at least once, and the next step to run.
class NewTildaRenovatesTutorialSave : public IReadOnlyNewTildaRenovatesTutorialSave {
public:
    [[nodiscard]] bool IsStarted() const override { return isStarted_; }
    void SetIsStarted(bool value) { isStarted_ = value; }
    [[nodiscard]] int32_t StepIndex() const override { return stepIndex_; }
    void SetStepIndex(int32_t value) { stepIndex_ = value; }

    static const Platform::Json::ClassContract<NewTildaRenovatesTutorialSave>& JsonContract();

private:
    bool isStarted_ = false;
    int32_t stepIndex_ = 0;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::Tutorials::NewTildaRenovates
