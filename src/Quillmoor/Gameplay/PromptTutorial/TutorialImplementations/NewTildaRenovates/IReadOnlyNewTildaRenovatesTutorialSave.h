#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Tutorials::NewTildaRenovates {

// What features read of the newer tutorial's progress.
class IReadOnlyNewTildaRenovatesTutorialSave {
public:
    virtual ~IReadOnlyNewTildaRenovatesTutorialSave() = default;

    [[nodiscard]] virtual bool IsStarted() const = 0;
    // The next step to run; past the last step once every step has run.
    [[nodiscard]] virtual int32_t StepIndex() const = 0;

protected:
    IReadOnlyNewTildaRenovatesTutorialSave() = default;
    IReadOnlyNewTildaRenovatesTutorialSave(const IReadOnlyNewTildaRenovatesTutorialSave&) = default;
    IReadOnlyNewTildaRenovatesTutorialSave& operator=(const IReadOnlyNewTildaRenovatesTutorialSave&) =
        default;
    IReadOnlyNewTildaRenovatesTutorialSave(IReadOnlyNewTildaRenovatesTutorialSave&&) = default;
    IReadOnlyNewTildaRenovatesTutorialSave& operator=(IReadOnlyNewTildaRenovatesTutorialSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::Tutorials::NewTildaRenovates
