#pragma once

namespace Tarnwick::Quillmoor::InAppReview {

// The purchase trigger: a completed purchase schedules the review once its gifts have left the gift box.
class IInAppReviewPurchaseController {
public:
    virtual ~IInAppReviewPurchaseController() = default;

    virtual void HandleInAppPurchaseFailed() = 0;
    virtual void HandleInAppPurchaseSuccess() = 0;

protected:
    IInAppReviewPurchaseController() = default;
    IInAppReviewPurchaseController(const IInAppReviewPurchaseController&) = default;
    IInAppReviewPurchaseController& operator=(const IInAppReviewPurchaseController&) = default;
};

}  // namespace Tarnwick::Quillmoor::InAppReview
