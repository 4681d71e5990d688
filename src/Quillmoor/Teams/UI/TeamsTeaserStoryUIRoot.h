#pragma once

#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/Teams/UI/TeamsTeaserStoryUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Tarnwick::Quillmoor::Teams {

// The teaser story shortly before teams unlock: a story character, a title and a text. Only the continue
// button ends it; the back button does nothing, so the story is not skipped by accident.
class TeamsTeaserStoryUIRoot final : public Tarnwick::UI::UIRootBase<TeamsTeaserStoryUIHandle> {
public:
    static constexpr std::string_view TypeName = "TeamsTeaserStoryUIRoot";

    Platform::Engine::ObjectRef<Platform::Ui::Button> ContinueButton;

protected:
    void Init() override {}
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override {}
};

}  // namespace Tarnwick::Quillmoor::Teams
