/*
 * Declares a popup that waits for one of three answers and reports it as a pointer to a shared
 * result. The registered template fills the public button references, and IdleWithResult combines
 * the three public tasks into a single answer.
 */
#pragma once

#include <string_view>

#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/InAppReview/UI/InAppReviewMoodCheckUIHandle.h"
#include "Quillmoor/UI/Core/UIRootWithResultBase.h"

namespace Platform::Ui {
class Button;
}

namespace Tarnwick::Quillmoor::InAppReview {

class InAppReviewMoodCheckUIResult;

// Asks the player whether they enjoy the game. Positive gives POSITIVE, negative NEGATIVE; close, the back
// key or a background tap DISMISS.
class InAppReviewMoodCheckUIRoot final
    : public Tarnwick::UI::UIRootWithResultBase<InAppReviewMoodCheckUIHandle,
                                                const InAppReviewMoodCheckUIResult*> {
public:
    static constexpr std::string_view TypeName = "InAppReviewMoodCheckUIRoot";
    // RegisterTemplate both looks up and registers under this key, so the two steps can't drift
    // apart.
    static constexpr std::string_view TemplateKey = "UIRoots/InAppReviewMoodCheckUIRoot.prefab";

    InAppReviewMoodCheckUIRoot() = default;
    InAppReviewMoodCheckUIRoot(const InAppReviewMoodCheckUIRoot&) = default;

    static void RegisterTemplate();

    // All three references must be set before IdleWithResult runs, or it throws std::logic_error.
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> PositiveButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> NegativeButton;

    // Each of these tasks waits for its own input and yields one fixed result; cancellation comes
    // through the token passed in.
    [[nodiscard]] Platform::Async::Task<const InAppReviewMoodCheckUIResult*> OnPositiveResultAsync(
        Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<const InAppReviewMoodCheckUIResult*> OnNegativeResponseAsync(
        Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<const InAppReviewMoodCheckUIResult*> OnDismissAsync(
        Platform::Async::CancellationToken ct);

protected:
    // Nothing to prepare: the template has wired the buttons and the handle carries no data.
    void Init() override {}
    [[nodiscard]] Platform::Async::Task<const InAppReviewMoodCheckUIResult*> IdleWithResult(
        Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;
};

}  // namespace Tarnwick::Quillmoor::InAppReview
