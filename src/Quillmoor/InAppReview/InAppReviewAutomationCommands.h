#pragma once

#include <memory>
#include <string>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"

namespace Tarnwick::Quillmoor::InAppReview {

class InAppReviewController;

// "review-next ok|fail-request|fail-launch" sets how the local store review service answers the next request;
// "dump-review [FILE]" writes {"scheduled", "blocker" (the reason the flow would not run, or null),
// "requests", "launches", "cardOpen"}.
class InAppReviewAutomationCommands final : public Platform::Di::IInitializable,
                                            public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<InAppReviewController>;

    static constexpr const char* NextCommandName = "review-next";
    static constexpr const char* DumpCommandName = "dump-review";

    explicit InAppReviewAutomationCommands(std::shared_ptr<InAppReviewController> controller);
    ~InAppReviewAutomationCommands() override;
    InAppReviewAutomationCommands(const InAppReviewAutomationCommands&) = delete;
    InAppReviewAutomationCommands& operator=(const InAppReviewAutomationCommands&) = delete;

    void Initialize() override;
    void Dispose() override;
    [[nodiscard]] std::string ToJson() const;

private:
    std::shared_ptr<InAppReviewController> controller_;
    Platform::Subscription dumpRegistration_;
    bool nextRegistered_ = false;
};

}  // namespace Tarnwick::Quillmoor::InAppReview
