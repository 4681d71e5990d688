#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Services/Review/PlayReviewInfo.h"
#include "Platform/Services/Review/ReviewFlowRequest.h"

namespace Platform::Engine {
class GameObject;
}

namespace Platform::Services::Review {

// The store's review service played locally: a flow request and a launch each answer on a later frame, a
// launch shows the stand-in card "StoreReviewCard" ("Rate Quillmoor", five stars, "SubmitButton",
// "NotNowButton"; either closes it and nobody learns which). Scripts set the next outcome and read counts.
class LocalReviewService {
public:
    enum class Outcome { Ok, FailRequest, FailLaunch };

    static constexpr const char* CardName = "StoreReviewCard";

    // The one service of the process.
    [[nodiscard]] static const std::shared_ptr<LocalReviewService>& Shared();

    [[nodiscard]] Async::Task<ReviewFlowRequest> RequestReviewFlow();
    [[nodiscard]] Async::Task<ReviewErrorCode> LaunchReviewFlow(const PlayReviewInfo& info);

    // The next request's outcome; later ones succeed.
    void QueueOutcome(Outcome outcome) { outcomes_.push_back(outcome); }
    // "ok", "fail-request" or "fail-launch".
    [[nodiscard]] static std::optional<Outcome> ParseOutcome(std::string_view text);

    [[nodiscard]] int Requests() const { return requests_; }
    [[nodiscard]] int Launches() const { return launches_; }
    [[nodiscard]] bool IsCardOpen() const;
    // Forgets the counts and outcomes and closes the card.
    void Reset();

private:
    void ShowCard();

    std::deque<Outcome> outcomes_;
    std::optional<Outcome> current_;
    int requests_ = 0;
    int launches_ = 0;
    Engine::ObjectRef<Engine::GameObject> card_;
};

}  // namespace Platform::Services::Review
