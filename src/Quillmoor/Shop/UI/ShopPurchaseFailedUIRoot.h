#pragma once

#include <string_view>

#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Shop/UI/ShopPurchaseFailedUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Platform::Ui {
class Button;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::Shop {

// The failed store purchase's message; OK, the close button, the background and the back key dismiss it.
class ShopPurchaseFailedUIRoot final : public Tarnwick::UI::UIRootBase<ShopPurchaseFailedUIHandle> {
public:
    static constexpr std::string_view TypeName = "ShopPurchaseFailedUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/ShopPurchaseFailedUIRoot.prefab";
    static constexpr std::string_view TitleTerm = "Popups/PurchaseFailed/Title";
    static constexpr std::string_view OkTerm = "Common/OK";

    ShopPurchaseFailedUIRoot() = default;
    ShopPurchaseFailedUIRoot(const ShopPurchaseFailedUIRoot&) = default;

    // "Background" and "Content" with "Title", "ErrorLabel", "OkButton" and "CloseButton".
    static void RegisterTemplate();

    Platform::Engine::ObjectRef<Platform::Ui::Button> OkButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Text> ErrorLabel;

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;
};

}  // namespace Tarnwick::Quillmoor::Shop
