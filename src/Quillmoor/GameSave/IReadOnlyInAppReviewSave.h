#pragma once

namespace Tarnwick::Quillmoor::InAppReview {

// What features read of the InAppReview sub-save.
class IReadOnlyInAppReviewSave {
public:
    virtual ~IReadOnlyInAppReviewSave() = default;

protected:
    IReadOnlyInAppReviewSave() = default;
    IReadOnlyInAppReviewSave(const IReadOnlyInAppReviewSave&) = default;
    IReadOnlyInAppReviewSave& operator=(const IReadOnlyInAppReviewSave&) = default;
    IReadOnlyInAppReviewSave(IReadOnlyInAppReviewSave&&) = default;
    IReadOnlyInAppReviewSave& operator=(IReadOnlyInAppReviewSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::InAppReview
