#pragma once

#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/ScriptedFlow/MovieHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Tarnwick::Quillmoor::ScriptedFlow {

// The intro cut-scene shown over the starting game on the first session. The stand-in video has no frames:
// it is prepared on the frame after the screen shows, and the screen then closes.
class IntroCutsceneUIRoot final : public Tarnwick::UI::UIRootBase<MovieHandle> {
public:
    static constexpr std::string_view TypeName = "IntroCutsceneUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/IntroCutsceneUIRoot.prefab";

    IntroCutsceneUIRoot() = default;
    IntroCutsceneUIRoot(const IntroCutsceneUIRoot& other) = default;

    // Registers the template unless one is known under its key.
    static void RegisterTemplate();

protected:
    void Init() override {}
    // The video fills the screen: no panel to fade in or out.
    [[nodiscard]] Tarnwick::Common::Option<Platform::Tween::Tween> CreateShowAnimation() override {
        return {};
    }
    [[nodiscard]] Tarnwick::Common::Option<Platform::Tween::Tween> CreateHideAnimation() override {
        return {};
    }
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    // The intro cannot be skipped with the back button.
    void HandleAndroidBackButtonPressed() override {}
};

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
