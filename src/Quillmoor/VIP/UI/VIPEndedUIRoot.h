#pragma once

#include <string_view>

#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/UI/Core/UIRootWithResultBase.h"
#include "Quillmoor/VIP/UI/VIPEndedUIHandle.h"

namespace Platform::Ui {
class Button;
}

namespace Tarnwick::Quillmoor::VIP {

class VIPEndedUIResult;

// Tells the player the pass ended; proceed, shown while the pass is for sale, leads to the purchase screen.
class VIPEndedUIRoot final
    : public Tarnwick::UI::UIRootWithResultBase<VIPEndedUIHandle, const VIPEndedUIResult*> {
public:
    static constexpr std::string_view TypeName = "VIPEndedUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/VIPEndedUIRoot.prefab";

    VIPEndedUIRoot() = default;
    VIPEndedUIRoot(const VIPEndedUIRoot&) = default;

    // "Background" and "Content" with "Crown", "Title", "Description", "ProceedButton" and "CloseButton".
    static void RegisterTemplate();

    Platform::Engine::ObjectRef<Platform::Ui::Button> ProceedButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<const VIPEndedUIResult*> IdleWithResult(
        Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;
};

}  // namespace Tarnwick::Quillmoor::VIP
