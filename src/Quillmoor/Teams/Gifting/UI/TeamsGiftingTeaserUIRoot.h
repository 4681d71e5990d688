/*
 * Waits for the first of three clicks and hands back its answer as a pointer to a shared result.
 * Both button references must be filled before IdleWithResult runs, since it throws
 * std::logic_error when either is empty.
 */
#pragma once

#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/Teams/Gifting/UI/TeamsGiftingTeaserUIHandle.h"
#include "Quillmoor/UI/Core/UIRootWithResultBase.h"

namespace Tarnwick::Quillmoor::Teams::Gifting::UI {

// ShowTeamsButton answers SHOW_TEAMS; the close button, the background and the back button CLOSE.
class TeamsGiftingTeaserUIRoot final
    : public Tarnwick::UI::UIRootWithResultBase<TeamsGiftingTeaserUIHandle,
                                                const TeamsGiftingTeaserUIResult*> {
public:
    using Result = const TeamsGiftingTeaserUIResult*;
    static constexpr std::string_view TypeName = "TeamsGiftingTeaserUIRoot";

    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> ShowTeamsButton;

protected:
    void Init() override {}
    [[nodiscard]] Platform::Async::Task<Result> IdleWithResult(
        Platform::Async::CancellationToken ct) override;
    // Invokes the close button's click, so the running wait ends just as it does for a tap;
    // without that button it does nothing.
    void HandleAndroidBackButtonPressed() override;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting::UI
