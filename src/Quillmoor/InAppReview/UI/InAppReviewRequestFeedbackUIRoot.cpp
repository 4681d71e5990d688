/*
 * Builds the feedback popup and reduces its input to a yes or a no. The registered builder creates
 * the shared layout and wires two buttons, positive and close. IdleWithResult races a task for the
 * positive button against one for closing, and the back key counts as closing because it presses
 * the close button.
 */
#include "Quillmoor/InAppReview/UI/InAppReviewRequestFeedbackUIRoot.h"

#include <stdexcept>
#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Quillmoor/InAppReview/UI/InAppReviewRequestFeedbackUIResult.h"
#include "Quillmoor/InAppReview/UI/InAppReviewTemplate.h"

namespace Tarnwick::Quillmoor::InAppReview {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

void InAppReviewRequestFeedbackUIRoot::RegisterTemplate() {
    // A later call returns here and keeps the builder already registered.
    if (Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        return;
    }
    Platform::Assets::AssetCatalog::RegisterTemplate(
        std::string(TemplateKey), [](Platform::Engine::GameObject& root) {
            const InAppReviewTemplate parts =
                InAppReviewTemplate::Build(root, TypeName, "Popups/InAppReview/RequestFeedback/Title",
                                           "Popups/InAppReview/RequestFeedback/Positive", "");
            auto& screen = root.AddComponent<InAppReviewRequestFeedbackUIRoot>();
            screen.SetBackground(parts.background);
            screen.SetContent(parts.content);
            // Only the positive and close buttons are taken over; this screen has no member for a
            // negative one.
            screen.PositiveButton = parts.positive;
            screen.CloseButton = parts.close;
        });
}

Task<const InAppReviewRequestFeedbackUIResult*> InAppReviewRequestFeedbackUIRoot::OnPositiveResultAsync(
    CancellationToken ct) {
    co_await PositiveButton->OnClickAsync(ct);
    co_return InAppReviewRequestFeedbackUIResult::POSITIVE;
}

Task<const InAppReviewRequestFeedbackUIResult*> InAppReviewRequestFeedbackUIRoot::OnNegativeResponseAsync(
    CancellationToken ct) {
    // Closing is the only way to decline here, so it yields NEGATIVE instead of a separate
    // dismissal.
    co_await OnCloseOrBackgroundClickAsync(CloseButton.Get(), ct);
    co_return InAppReviewRequestFeedbackUIResult::NEGATIVE;
}

Task<const InAppReviewRequestFeedbackUIResult*> InAppReviewRequestFeedbackUIRoot::IdleWithResult(
    CancellationToken ct) {
    // Both click tasks use these buttons at once or later without checking, so a badly wired
    // screen fails here with a clear error.
    if (!PositiveButton || !CloseButton) {
        throw std::logic_error("InAppReviewRequestFeedbackUIRoot needs its buttons");
    }
    auto negative = OnNegativeResponseAsync(ct);
    auto positive = OnPositiveResultAsync(ct);
    // Index 0 is the negative task and 1 the positive one, as passed. A background tap finishes
    // the first task, giving 0 and NEGATIVE.
    const int first = co_await Platform::Async::WhenAny(negative, positive);
    if (first == 0) {
        co_return co_await negative;
    }
    // Reached for index 1, the only other task in the race.
    co_return co_await positive;
}

// Pressing the button lets the waiting task finish as it would after a tap; a missing button makes
// the key a no-op.
void InAppReviewRequestFeedbackUIRoot::HandleAndroidBackButtonPressed() {
    if (CloseButton) {
        CloseButton->Press();
    }
}

}  // namespace Tarnwick::Quillmoor::InAppReview
