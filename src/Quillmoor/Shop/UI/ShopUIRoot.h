#pragma once

#include <string_view>

#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Shop/UI/ShopUIHandle.h"
#include "Quillmoor/UI/Core/UIRootWithResultBase.h"

namespace Platform::Ui {
class Button;
}

namespace Tarnwick::Quillmoor::Shop {

// The shop screen: so far its title and its close button, which (like the back key) closes it without a
// bought unit; its sections and units come with the shop page.
class ShopUIRoot final : public Tarnwick::UI::UIRootWithResultBase<ShopUIHandle, ShopUIResult> {
public:
    static constexpr std::string_view TypeName = "ShopUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/ShopUIRoot.prefab";
    static constexpr std::string_view TitleTerm = "Popups/Shop/Title";

    ShopUIRoot() = default;
    ShopUIRoot(const ShopUIRoot&) = default;

    // "Background" and "Content" with "Title" and "CloseButton"; unless a template is known under its key.
    static void RegisterTemplate();

    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;

protected:
    void Init() override {}
    void HandleAndroidBackButtonPressed() override;
    [[nodiscard]] Platform::Async::Task<ShopUIResult> IdleWithResult(
        Platform::Async::CancellationToken ct) override;
};

}  // namespace Tarnwick::Quillmoor::Shop
