#pragma once

#include <string_view>

#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Shop/UI/ShopAdFailedUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Platform::Ui {
class Button;
}

namespace Tarnwick::Quillmoor::Shop {

// The rewarded ad for a shop unit could not be shown; OK, the close button, the background and the back key
// dismiss it.
class ShopAdFailedUIRoot final : public Tarnwick::UI::UIRootBase<ShopAdFailedUIHandle> {
public:
    static constexpr std::string_view TypeName = "ShopAdFailedUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/ShopAdFailedUIRoot.prefab";
    static constexpr std::string_view TitleTerm = "Popups/AdFailed/Title";
    static constexpr std::string_view MessageTerm = "Popups/AdFailed/Message";

    ShopAdFailedUIRoot() = default;
    ShopAdFailedUIRoot(const ShopAdFailedUIRoot&) = default;

    // "Background" and "Content" with "Title", "Message", "OkButton" and "CloseButton".
    static void RegisterTemplate();

    Platform::Engine::ObjectRef<Platform::Ui::Button> OkButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;

protected:
    void Init() override {}
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;
};

}  // namespace Tarnwick::Quillmoor::Shop
