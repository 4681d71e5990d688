#pragma once

#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/Teams/UI/TeamsIntroUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Tarnwick::Quillmoor::Teams {

// What teams are about, the first time the teams screens open. A tap anywhere (the full-screen button)
// ends it, and so does the back button.
class TeamsIntroUIRoot final : public Tarnwick::UI::UIRootBase<TeamsIntroUIHandle> {
public:
    static constexpr std::string_view TypeName = "TeamsIntroUIRoot";

    // Covers the whole screen.
    Platform::Engine::ObjectRef<Platform::Ui::Button> FullScreenButton;

protected:
    void Init() override {}
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;
};

}  // namespace Tarnwick::Quillmoor::Teams
