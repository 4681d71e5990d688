#pragma once

#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Cheats/DebugUI/DebugTextFieldUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Platform::Ui {
class Button;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::Cheats::DebugUI {

// A plain screen of scrolling rich text for cheats that show a text; the close button, the background
// and back close it.
class DebugTextFieldUIRoot final : public ::Tarnwick::UI::UIRootBase<DebugTextFieldUIHandle> {
public:
    static constexpr std::string_view TypeName = "DebugTextFieldUIRoot";

    DebugTextFieldUIRoot() = default;
    DebugTextFieldUIRoot(const DebugTextFieldUIRoot&) = default;

    // "UIRoots/DebugTextFieldUIRoot.prefab".
    static void RegisterTemplate();

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Text> TextComponent;

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    // Back is the close button.
    void HandleAndroidBackButtonPressed() override;
};

}  // namespace Tarnwick::Quillmoor::Cheats::DebugUI
