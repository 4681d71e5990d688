/*
 * Holds the progress values of the first tutorial beside an optional shared record for the newer
 * one. The plain values are set independently: marking the tutorial as completed leaves the step
 * as it was, and no setter limits the range of a number. The newer record can be reached in two
 * ways, as an editable pointer on this class or as a const view through the interface.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/IReadOnlyTutorialSave.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialImplementations/NewTildaRenovates/NewTildaRenovatesTutorialSave.h"

namespace Tarnwick::Quillmoor::GameSave {

// The first tutorial's progress, the low-level collection prompt count and the newer tutorial's part.
class TutorialSave : public IReadOnlyTutorialSave {
public:
    using NewTutorialSave = Tutorials::NewTildaRenovates::NewTildaRenovatesTutorialSave;

    [[nodiscard]] bool IsCompleted() const override { return isCompleted_; }
    void SetIsCompleted(bool value) { isCompleted_ = value; }
    [[nodiscard]] int32_t TutorialStep() const override { return tutorialStep_; }
    void SetTutorialStep(int32_t value) { tutorialStep_ = value; }
    [[nodiscard]] int32_t LowLevelCollectionTutorialPromptCount() const override {
        return lowLevelCollectionTutorialPromptCount_;
    }
    void SetLowLevelCollectionTutorialPromptCount(int32_t value) {
        // Stores the new total rather than adding to it, so a caller that counts one more prompt
        // reads the value, adds one and sets it.
        lowLevelCollectionTutorialPromptCount_ = value;
    }

    // The part itself, none while absent; setting none removes it.
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<NewTutorialSave>> NewTildaRenovatesTutorialSave()
        const {
        // The method is const, yet the record can be changed through the result, since a const
        // shared_ptr does not make its target const. Code limited to the interface gets the const
        // view from TutorialSaveV2 instead.
        return newTildaRenovatesTutorialSave_;
    }
    void SetNewTildaRenovatesTutorialSave(
        const Tarnwick::Common::Option<std::shared_ptr<NewTutorialSave>>& value) {
        // The record is shared with the caller, not copied.
        newTildaRenovatesTutorialSave_ = value.GetOrElse(nullptr);
    }
    [[nodiscard]] Tarnwick::Common::Option<
        std::shared_ptr<const Tutorials::NewTildaRenovates::IReadOnlyNewTildaRenovatesTutorialSave>>
    TutorialSaveV2() const override;

    static const Platform::Json::ClassContract<TutorialSave>& JsonContract();

private:
    bool isCompleted_ = false;
    int32_t tutorialStep_ = 0;
    int32_t lowLevelCollectionTutorialPromptCount_ = 0;
    // Null stands for an absent record, which is the state of a new object.
    std::shared_ptr<NewTutorialSave> newTildaRenovatesTutorialSave_;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::GameSave
