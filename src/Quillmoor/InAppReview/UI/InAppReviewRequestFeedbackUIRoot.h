/*
 * Declares a popup with two outcomes, where closing and declining are the same answer. The
 * template supplies the buttons through public references, and IdleWithResult waits on the two
 * public tasks, returning whichever result comes first.
 */
#pragma once

#include <string_view>

#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/InAppReview/UI/InAppReviewRequestFeedbackUIHandle.h"
#include "Quillmoor/UI/Core/UIRootWithResultBase.h"

namespace Platform::Ui {
class Button;
}

namespace Tarnwick::Quillmoor::InAppReview {

class InAppReviewRequestFeedbackUIResult;

// Asks the player for feedback. Positive gives POSITIVE; close, the back key or a background tap NEGATIVE.
class InAppReviewRequestFeedbackUIRoot final
    : public Tarnwick::UI::UIRootWithResultBase<InAppReviewRequestFeedbackUIHandle,
                                                const InAppReviewRequestFeedbackUIResult*> {
public:
    static constexpr std::string_view TypeName = "InAppReviewRequestFeedbackUIRoot";
    // Identifies the template in the asset catalogue; RegisterTemplate uses it for the lookup as
    // well as the entry.
    static constexpr std::string_view TemplateKey = "UIRoots/InAppReviewRequestFeedbackUIRoot.prefab";

    InAppReviewRequestFeedbackUIRoot() = default;
    InAppReviewRequestFeedbackUIRoot(const InAppReviewRequestFeedbackUIRoot&) = default;

    static void RegisterTemplate();

    // Needed by both the negative task and the back key; IdleWithResult throws if it or
    // PositiveButton is unset.
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> PositiveButton;

    [[nodiscard]] Platform::Async::Task<const InAppReviewRequestFeedbackUIResult*> OnPositiveResultAsync(
        Platform::Async::CancellationToken ct);
    // Named for a negative response though no such button exists: it waits for the close button or
    // the background.
    [[nodiscard]] Platform::Async::Task<const InAppReviewRequestFeedbackUIResult*> OnNegativeResponseAsync(
        Platform::Async::CancellationToken ct);

protected:
    // Empty because the template does the wiring and the handle brings no data.
    void Init() override {}
    [[nodiscard]] Platform::Async::Task<const InAppReviewRequestFeedbackUIResult*> IdleWithResult(
        Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;
};

}  // namespace Tarnwick::Quillmoor::InAppReview
