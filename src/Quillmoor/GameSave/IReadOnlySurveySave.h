#pragma once

namespace Tarnwick::Quillmoor::GameSave {

// What features read of the Survey sub-save.
class IReadOnlySurveySave {
public:
    virtual ~IReadOnlySurveySave() = default;

protected:
    IReadOnlySurveySave() = default;
    IReadOnlySurveySave(const IReadOnlySurveySave&) = default;
    IReadOnlySurveySave& operator=(const IReadOnlySurveySave&) = default;
    IReadOnlySurveySave(IReadOnlySurveySave&&) = default;
    IReadOnlySurveySave& operator=(IReadOnlySurveySave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
