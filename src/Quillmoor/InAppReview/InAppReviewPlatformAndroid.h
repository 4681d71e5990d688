#pragma once

#include <memory>

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/InAppReview/IInAppReviewPlatform.h"

namespace Platform::Services::Review {
class ReviewManager;
struct PlayReviewInfo;
}  // namespace Platform::Services::Review

namespace Tarnwick::Quillmoor::InAppReview {

// The store review service: a new review manager per request, the flow requested and then launched on the
// main thread; failures are logged and go no further.
class InAppReviewPlatformAndroid final : public IInAppReviewPlatform,
                                         public std::enable_shared_from_this<InAppReviewPlatformAndroid> {
public:
    using Interfaces = Platform::Di::Interfaces<IInAppReviewPlatform>;

    InAppReviewPlatformAndroid();
    ~InAppReviewPlatformAndroid() override;
    InAppReviewPlatformAndroid(const InAppReviewPlatformAndroid&) = delete;
    InAppReviewPlatformAndroid& operator=(const InAppReviewPlatformAndroid&) = delete;

    [[nodiscard]] Platform::Async::Task<> RequestReview(
        Platform::Async::CancellationToken cancellationToken) override;

    // Held between a granted request and the end of its launch.
    [[nodiscard]] bool HasPlayReviewInfo() const { return playReviewInfo != nullptr; }

private:
    static Platform::Async::Task<> RequestInAppReview(
        std::shared_ptr<InAppReviewPlatformAndroid> self,
        std::shared_ptr<Platform::Services::Review::ReviewManager> manager);

    std::shared_ptr<Platform::Services::Review::ReviewManager> reviewManager;
    std::shared_ptr<const Platform::Services::Review::PlayReviewInfo> playReviewInfo;
};

}  // namespace Tarnwick::Quillmoor::InAppReview
