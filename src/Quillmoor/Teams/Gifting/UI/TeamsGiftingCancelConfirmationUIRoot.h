/*
 * Declares the screen that puts a yes-or-no question and gives back a pointer to one of the shared
 * results. IdleWithResult is the awaitable side of the answer, and the back button has a handler
 * of its own beside it. The completion source and the listeners belong to one shown screen,
 * whereas the button references come over from the template.
 */
#pragma once

#include <string_view>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/Teams/Gifting/UI/TeamsGiftingCancelConfirmationUIHandle.h"
#include "Quillmoor/UI/Core/UIRootWithResultBase.h"

namespace Tarnwick::Quillmoor::Teams::Gifting::UI {

// Only YesButton answers YES; the background, the close button, NoButton and the back button answer NO.
class TeamsGiftingCancelConfirmationUIRoot final
    : public Tarnwick::UI::UIRootWithResultBase<TeamsGiftingCancelConfirmationUIHandle,
                                                const TeamsGiftingCancelConfirmationUIResult*> {
public:
    using Result = const TeamsGiftingCancelConfirmationUIResult*;
    static constexpr std::string_view TypeName = "TeamsGiftingCancelConfirmationUIRoot";

    // Has to be spelled out, because the copy constructor below suppresses the implicit default
    // one.
    TeamsGiftingCancelConfirmationUIRoot() = default;
    // A shown copy of the template answers for itself: its own completion source, no listeners yet.
    TeamsGiftingCancelConfirmationUIRoot(const TeamsGiftingCancelConfirmationUIRoot& other)
        : UIRootWithResultBase(other),
          CloseButton(other.CloseButton),
          NoButton(other.NoButton),
          YesButton(other.YesButton) {}

    // A reference added here must also be added to the copy constructor, or shown copies will
    // start with it empty.
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> NoButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> YesButton;

protected:
    // Nothing to prepare: the handle carries no data to show.
    void Init() override {}
    [[nodiscard]] Platform::Async::Task<Result> IdleWithResult(
        Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;

private:
    Platform::Async::TaskCompletionSource<Result> completionSource_;
    std::vector<Platform::Subscription> listeners_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting::UI
