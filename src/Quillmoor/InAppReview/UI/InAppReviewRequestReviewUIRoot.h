/*
 * Declares a popup with three buttons but only two outcomes. Its template fills the button
 * references, the public tasks translate input into shared results, and IdleWithResult returns the
 * result of the task that finishes first.
 */
#pragma once

#include <string_view>

#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/InAppReview/UI/InAppReviewRequestReviewUIHandle.h"
#include "Quillmoor/UI/Core/UIRootWithResultBase.h"

namespace Platform::Ui {
class Button;
}

namespace Tarnwick::Quillmoor::InAppReview {

class InAppReviewRequestReviewUIResult;

// Asks the player to rate the game in the store. Positive gives POSITIVE; negative, close, the back key or
// a background tap NEGATIVE.
class InAppReviewRequestReviewUIRoot final
    : public Tarnwick::UI::UIRootWithResultBase<InAppReviewRequestReviewUIHandle,
                                                const InAppReviewRequestReviewUIResult*> {
public:
    static constexpr std::string_view TypeName = "InAppReviewRequestReviewUIRoot";
    // The catalogue key for this screen's template, checked by RegisterTemplate before it adds the
    // entry.
    static constexpr std::string_view TemplateKey = "UIRoots/InAppReviewRequestReviewUIRoot.prefab";

    InAppReviewRequestReviewUIRoot() = default;
    InAppReviewRequestReviewUIRoot(const InAppReviewRequestReviewUIRoot&) = default;

    static void RegisterTemplate();

    // IdleWithResult requires this and the two buttons below, and throws std::logic_error if one
    // is unset.
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> PositiveButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> NegativeButton;

    [[nodiscard]] Platform::Async::Task<const InAppReviewRequestReviewUIResult*> OnPositiveResultAsync(
        Platform::Async::CancellationToken ct);
    // Covers the negative button, the close button and the background, so changing its result
    // affects all three.
    [[nodiscard]] Platform::Async::Task<const InAppReviewRequestReviewUIResult*> OnNegativeResponseAsync(
        Platform::Async::CancellationToken ct);

protected:
    // No setup is needed beyond the wiring done by the template.
    void Init() override {}
    [[nodiscard]] Platform::Async::Task<const InAppReviewRequestReviewUIResult*> IdleWithResult(
        Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;
};

}  // namespace Tarnwick::Quillmoor::InAppReview
