/*
 * Builds the store rating popup and waits for the player to accept or decline. The registered
 * builder lays out the shared parts and wires three buttons into the component. IdleWithResult
 * races two tasks, since the negative button, the close button and the background are gathered in
 * one of them. The back key takes the closing route.
 */
#include "Quillmoor/InAppReview/UI/InAppReviewRequestReviewUIRoot.h"

#include <stdexcept>
#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Quillmoor/InAppReview/UI/InAppReviewRequestReviewUIResult.h"
#include "Quillmoor/InAppReview/UI/InAppReviewTemplate.h"

namespace Tarnwick::Quillmoor::InAppReview {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

void InAppReviewRequestReviewUIRoot::RegisterTemplate() {
    // Guards against registering the same key twice when the setup runs again.
    if (Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        return;
    }
    Platform::Assets::AssetCatalog::RegisterTemplate(
        std::string(TemplateKey), [](Platform::Engine::GameObject& root) {
            const InAppReviewTemplate parts = InAppReviewTemplate::Build(
                root, TypeName, "Popups/InAppReview/RequestReview/Title",
                "Popups/InAppReview/RequestReview/Positive", "Popups/InAppReview/RequestReview/Negative");
            // The component is added first and then given its parts; a button left out here
            // surfaces later as the exception in IdleWithResult.
            auto& screen = root.AddComponent<InAppReviewRequestReviewUIRoot>();
            screen.SetBackground(parts.background);
            screen.SetContent(parts.content);
            screen.PositiveButton = parts.positive;
            screen.NegativeButton = parts.negative;
            screen.CloseButton = parts.close;
        });
}

Task<const InAppReviewRequestReviewUIResult*> InAppReviewRequestReviewUIRoot::OnPositiveResultAsync(
    CancellationToken ct) {
    co_await PositiveButton->OnClickAsync(ct);
    co_return InAppReviewRequestReviewUIResult::POSITIVE;
}

Task<const InAppReviewRequestReviewUIResult*> InAppReviewRequestReviewUIRoot::OnNegativeResponseAsync(
    CancellationToken ct) {
    // Three inputs end in one result, so a caller can't tell a refusal from a closed popup.
    co_await OnOkCloseOrBackgroundClickAsync(NegativeButton.Get(), CloseButton.Get(), ct);
    co_return InAppReviewRequestReviewUIResult::NEGATIVE;
}

Task<const InAppReviewRequestReviewUIResult*> InAppReviewRequestReviewUIRoot::IdleWithResult(
    CancellationToken ct) {
    // The negative button is checked too, although it has no task of its own:
    // OnNegativeResponseAsync hands it on.
    if (!PositiveButton || !CloseButton || !NegativeButton) {
        throw std::logic_error("InAppReviewRequestReviewUIRoot needs its buttons");
    }
    auto negative = OnNegativeResponseAsync(ct);
    auto positive = OnPositiveResultAsync(ct);
    // Two tasks cover the three buttons: 0 means declined or closed, 1 means accepted. A tap on
    // the positive button finishes the second task, so first is 1 and POSITIVE is returned.
    const int first = co_await Platform::Async::WhenAny(negative, positive);
    if (first == 0) {
        co_return co_await negative;
    }
    co_return co_await positive;
}

// Sends the key through the close button, so it ends as NEGATIVE like a tap there, or has no
// effect if the button is unset.
void InAppReviewRequestReviewUIRoot::HandleAndroidBackButtonPressed() {
    if (CloseButton) {
        CloseButton->Press();
    }
}

}  // namespace Tarnwick::Quillmoor::InAppReview
