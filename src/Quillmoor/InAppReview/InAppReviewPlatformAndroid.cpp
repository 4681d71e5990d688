/*
 * Asks the store's review manager for a review flow and, once granted, launches it. RequestReview
 * checks the token, starts the private coroutine and returns straight away, so its task says
 * nothing about the outcome. The coroutine carries its own references to the platform object and
 * the manager, and ends each failure it catches in the log.
 */
#include "Quillmoor/InAppReview/InAppReviewPlatformAndroid.h"

#include <exception>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Platform/Services/Review/PlayReviewInfo.h"
#include "Platform/Services/Review/ReviewManager.h"

namespace Tarnwick::Quillmoor::InAppReview {

namespace {
using Platform::Services::Review::ReviewErrorCode;
}

InAppReviewPlatformAndroid::InAppReviewPlatformAndroid() = default;
InAppReviewPlatformAndroid::~InAppReviewPlatformAndroid() = default;

Platform::Async::Task<> InAppReviewPlatformAndroid::RequestReview(
    Platform::Async::CancellationToken cancellationToken) {
    // Replaces the manager of an earlier request; a coroutine still running keeps its own
    // reference, so its manager survives the change.
    reviewManager = std::make_shared<Platform::Services::Review::ReviewManager>();
    // A token cancelled before the start prevents the request.
    if (cancellationToken.IsCancellationRequested()) {
        return Platform::Async::Task<>::CompletedTask();
    }
    // The token is not passed on, so cancelling after this point does not stop a request already
    // under way.
    Platform::Async::Forget(RequestInAppReview(shared_from_this(), reviewManager));
    return Platform::Async::Task<>::CompletedTask();
}

// Static, with both owners taken by value: parameters are copied into the coroutine frame and so
// stay alive across each suspension, which a plain this would not.
Platform::Async::Task<> InAppReviewPlatformAndroid::RequestInAppReview(
    std::shared_ptr<InAppReviewPlatformAndroid> self,
    std::shared_ptr<Platform::Services::Review::ReviewManager> manager) {
    try {
        auto requesting = manager->RequestReviewFlow();
        const Platform::Services::Review::ReviewFlowRequest request = co_await requesting;
        // Both conditions matter, since the result is dereferenced below and must not be null even
        // when no error was reported.
        if (request.Error != ReviewErrorCode::NoError || !request.Result) {
            TWDebug::LogWarning("Couldn't request in app review flow");
            co_return;
        }
        self->playReviewInfo = request.Result;
        auto launching = manager->LaunchReviewFlow(*request.Result);
        const ReviewErrorCode launched = co_await launching;
        // Cleared before the launch result is examined, so success and failure both leave no info
        // behind; the catch block does the same for exceptions.
        self->playReviewInfo = nullptr;
        if (launched != ReviewErrorCode::NoError) {
            TWDebug::LogError("Couldn't launch in app review flow");
        }
    } catch (const std::exception& error) {
        self->playReviewInfo = nullptr;
        TWDebug::LogException(error);
    }
}

}  // namespace Tarnwick::Quillmoor::InAppReview
