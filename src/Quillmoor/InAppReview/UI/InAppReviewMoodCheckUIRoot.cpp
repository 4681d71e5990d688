/*
 * Builds the mood check screen and turns the player's first tap into a result. RegisterTemplate
 * stores a builder that creates the widgets, adds this component and hands it the buttons.
 * IdleWithResult then races one task per outcome and returns the winner's result. The back key
 * joins the same race by pressing the close button.
 */
#include "Quillmoor/InAppReview/UI/InAppReviewMoodCheckUIRoot.h"

#include <stdexcept>
#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Quillmoor/InAppReview/UI/InAppReviewMoodCheckUIResult.h"
#include "Quillmoor/InAppReview/UI/InAppReviewTemplate.h"

namespace Tarnwick::Quillmoor::InAppReview {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

void InAppReviewMoodCheckUIRoot::RegisterTemplate() {
    // Makes repeated registration harmless: the first builder stays in place.
    if (Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        return;
    }
    Platform::Assets::AssetCatalog::RegisterTemplate(
        std::string(TemplateKey), [](Platform::Engine::GameObject& root) {
            const InAppReviewTemplate parts = InAppReviewTemplate::Build(
                root, TypeName, "Popups/InAppReview/MoodCheck/Title", "Popups/InAppReview/MoodCheck/Positive",
                "Popups/InAppReview/MoodCheck/Negative");
            // The component starts without buttons, and IdleWithResult throws until the three
            // references below are set.
            auto& screen = root.AddComponent<InAppReviewMoodCheckUIRoot>();
            screen.SetBackground(parts.background);
            screen.SetContent(parts.content);
            screen.PositiveButton = parts.positive;
            screen.NegativeButton = parts.negative;
            screen.CloseButton = parts.close;
        });
}

Task<const InAppReviewMoodCheckUIResult*> InAppReviewMoodCheckUIRoot::OnPositiveResultAsync(
    CancellationToken ct) {
    co_await PositiveButton->OnClickAsync(ct);
    co_return InAppReviewMoodCheckUIResult::POSITIVE;
}

Task<const InAppReviewMoodCheckUIResult*> InAppReviewMoodCheckUIRoot::OnNegativeResponseAsync(
    CancellationToken ct) {
    co_await NegativeButton->OnClickAsync(ct);
    co_return InAppReviewMoodCheckUIResult::NEGATIVE;
}

Task<const InAppReviewMoodCheckUIResult*> InAppReviewMoodCheckUIRoot::OnDismissAsync(CancellationToken ct) {
    // Close button and background share one task, so both end as DISMISS.
    co_await OnCloseOrBackgroundClickAsync(CloseButton.Get(), ct);
    co_return InAppReviewMoodCheckUIResult::DISMISS;
}

Task<const InAppReviewMoodCheckUIResult*> InAppReviewMoodCheckUIRoot::IdleWithResult(CancellationToken ct) {
    // Checked before the click tasks are made, as those use the buttons without a test of their
    // own.
    if (!PositiveButton || !CloseButton || !NegativeButton) {
        throw std::logic_error("InAppReviewMoodCheckUIRoot needs its buttons");
    }
    auto negative = OnNegativeResponseAsync(ct);
    auto positive = OnPositiveResultAsync(ct);
    auto dismiss = OnDismissAsync(ct);
    // The index follows the argument order: 0 negative, 1 positive, 2 dismiss. A tap on the
    // positive button gives first == 1 and so POSITIVE; reordering the arguments means changing
    // the tests below.
    const int first = co_await Platform::Async::WhenAny(negative, positive, dismiss);
    if (first == 0) {
        co_return co_await negative;
    }
    if (first == 1) {
        co_return co_await positive;
    }
    co_return co_await dismiss;
}

// Goes through the button rather than returning a result, so OnDismissAsync remains the one source
// of DISMISS. Without a close button the key does nothing.
void InAppReviewMoodCheckUIRoot::HandleAndroidBackButtonPressed() {
    if (CloseButton) {
        CloseButton->Press();
    }
}

}  // namespace Tarnwick::Quillmoor::InAppReview
