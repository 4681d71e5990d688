#pragma once

#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Privacy/GDPRUIRootHandle.h"
#include "Quillmoor/Privacy/GDPRUIRootResult.h"
#include "Quillmoor/UI/Core/UIRootWithResultBase.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class Button;
}

namespace Tarnwick::Quillmoor::Privacy {

// The privacy notice before the game starts: what the game keeps and sends, and where the policy is. It
// ends only with AcceptGDPRButton; the back button leaves it up.
class GDPRUIRoot final : public Tarnwick::UI::UIRootWithResultBase<GDPRUIRootHandle, GDPRUIRootResult> {
public:
    static constexpr std::string_view TypeName = "GDPRUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/GDPRUIRoot.prefab";
    static constexpr std::string_view TitleTerm = "Privacy/Title";
    static constexpr std::string_view NoticeTerm = "Privacy/Notice";
    static constexpr std::string_view AcceptTerm = "Privacy/Accept";

    GDPRUIRoot() = default;
    GDPRUIRoot(const GDPRUIRoot&) = default;

    // "Background" and "Content" with "Title", "Notice" and "AcceptGDPRButton", unless something answers
    // to the key already.
    static void RegisterTemplate();

    Platform::Engine::ObjectRef<Platform::Ui::Button> AcceptGDPRButton;

protected:
    void Init() override {}
    [[nodiscard]] Platform::Async::Task<GDPRUIRootResult> IdleWithResult(
        Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override {}

private:
    static void Build(Platform::Engine::GameObject& root);
};

}  // namespace Tarnwick::Quillmoor::Privacy
