#include "Quillmoor/Shop/UI/ShopUIRoot.h"

#include <stdexcept>
#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Shop/UI/ShopPopupLayout.h"

namespace Tarnwick::Quillmoor::Shop {

using Platform::Engine::Vector2;

void ShopUIRoot::RegisterTemplate() {
    if (Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        return;
    }
    Platform::Assets::AssetCatalog::RegisterTemplate(
        std::string(TemplateKey), [](Platform::Engine::GameObject& root) {
            const Vector2 size(1000, 1600);
            const ShopPopupFrame frame = ShopPopupLayout::Frame(root, size);
            auto& screen = root.AddComponent<ShopUIRoot>();
            screen.SetBackground(frame.background);
            screen.SetContent(frame.content);
            ShopPopupLayout::Label(*frame.panel, "Title", TitleTerm, "Shop", 72, Vector2(700, 120),
                                   Vector2(0, 700));
            screen.CloseButton = &ShopPopupLayout::CloseButton(*frame.panel, size);
        });
}

void ShopUIRoot::HandleAndroidBackButtonPressed() {
    if (Platform::Ui::Button* close = CloseButton.Get()) {
        close->Press();
    }
}

Platform::Async::Task<ShopUIResult> ShopUIRoot::IdleWithResult(Platform::Async::CancellationToken ct) {
    Platform::Ui::Button* close = CloseButton.Get();
    if (close == nullptr) {
        throw std::logic_error("ShopUIRoot needs its close button");
    }
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    co_await close->OnClickAsync(ct);
    ThrowIfDestroyed(self);
    co_return ShopUIResult();
}

}  // namespace Tarnwick::Quillmoor::Shop
