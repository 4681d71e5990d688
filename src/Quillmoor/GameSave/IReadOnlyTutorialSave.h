#pragma once

#include <cstdint>
#include <memory>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Tutorials::NewTildaRenovates {
class IReadOnlyNewTildaRenovatesTutorialSave;
}

namespace Tarnwick::Quillmoor::GameSave {

// What features read of the tutorials: the first tutorial's completion and step, how often the low-level
// collection prompt was shown, and the newer tutorial's part (none while absent).
class IReadOnlyTutorialSave {
public:
    virtual ~IReadOnlyTutorialSave() = default;

    [[nodiscard]] virtual bool IsCompleted() const = 0;
    [[nodiscard]] virtual int32_t TutorialStep() const = 0;
    [[nodiscard]] virtual int32_t LowLevelCollectionTutorialPromptCount() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<
        std::shared_ptr<const Tutorials::NewTildaRenovates::IReadOnlyNewTildaRenovatesTutorialSave>>
    TutorialSaveV2() const = 0;

protected:
    IReadOnlyTutorialSave() = default;
    IReadOnlyTutorialSave(const IReadOnlyTutorialSave&) = default;
    IReadOnlyTutorialSave& operator=(const IReadOnlyTutorialSave&) = default;
    IReadOnlyTutorialSave(IReadOnlyTutorialSave&&) = default;
    IReadOnlyTutorialSave& operator=(IReadOnlyTutorialSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
