/*
 * Assembles the main screen's shop button and opens the shop when it is tapped. Build creates the
 * button, caption, icon and notification marker while the object is inactive, then activates it.
 * Setup supplies the flow controller and token, Awake finds the button, and OnEnable and OnDisable
 * attach and drop the click listener. A tap reads the controller at that moment, so Setup may also
 * come after the listener is attached.
 */
#include "Quillmoor/Shop/UI/ShopButtonPresenter.h"

#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Shop/IShopFlowController.h"
#include "Quillmoor/Shop/UI/ShopNotificationPresenter.h"
#include "Quillmoor/Shop/UI/ShopUIRoot.h"

namespace Tarnwick::Quillmoor::Shop {

using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;

namespace {
constexpr float CaptionWidth = 216;
constexpr float CaptionHeight = 44;
constexpr Color CaptionInk{0.24F, 0.2F, 0.16F, 1};
}  // namespace

ShopButtonPresenter& ShopButtonPresenter::Build(Platform::Engine::Transform& parent) {
    const float Side = Size;
    auto& button = UiFactory::CreateButton(parent, "ShopButton", "Shop", Vector2(Side, Side));
    auto& object = button.GetGameObject();
    // Kept inactive during assembly so that the components wake up only when all parts are in
    // place, including the marker reference set near the end. The label search below passes true
    // because it must look inside an inactive object.
    object.SetActive(false);
    // The caption hangs under the button, as the navigation bar's other captions do.
    if (auto* label = object.GetComponentInChildren<Platform::Ui::Text>(true)) {
        // Anchored to the button's bottom edge with the pivot at the caption's top: it starts 2
        // units above that edge and, being 44 high, ends 42 below it. At 216 wide it extends 18
        // past each side of the 180 button.
        label->GetRectTransform()->Set(Vector2(0.5F, 0), Vector2(0.5F, 0), Vector2(0.5F, 1), Vector2(0, 2),
                                       Vector2(CaptionWidth, CaptionHeight));
        label->SetFontSize(34);
        label->SetColor(CaptionInk);
        label->GetGameObject().AddComponent<Platform::Localization::Localize>(
            std::string(ShopUIRoot::TitleTerm));
    }
    auto& icon = UiFactory::CreateImage(object.GetTransform(), "Icon", Vector2(100, 100), Color::White(),
                                        Platform::Ui::Sprite::Create("Icons/Shop"));
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    // Insets of 12 replace the 100 by 100 size given above: 180 - 24 leaves an icon area of 156 by
    // 156.
    icon.GetRectTransform()->Stretch(12, 12, 12, 12);
    auto& marker =
        UiFactory::CreateImage(object.GetTransform(), "Notification", Vector2(56, 56),
                               Color(0.9F, 0.2F, 0.15F, 1), Platform::Ui::Sprite::Create("Icons/Disc"));
    marker.SetRaycastTarget(false);
    // The centre lies at 180 / 2 - 14 = 76 on both axes. The marker is 56 across, so it reaches 76
    // + 28 = 104 and sticks out 14 past the button's corner.
    marker.GetRectTransform()->SetAnchoredPosition(Vector2(Side / 2 - 14, Side / 2 - 14));
    marker.GetGameObject().SetActive(false);
    auto& presenter = object.AddComponent<ShopButtonPresenter>();
    object.AddComponent<ShopNotificationPresenter>().NotificationObject = &marker.GetGameObject();
    object.SetActive(true);
    return presenter;
}

// Both arguments may be null: without a controller taps do nothing, and without a token a default
// one is used.
void ShopButtonPresenter::Setup(std::shared_ptr<IShopFlowController> shopFlowController,
                                std::shared_ptr<Platform::Async::CancellationToken> cancellationToken) {
    shopFlowController_ = std::move(shopFlowController);
    cancellationToken_ = cancellationToken ? *cancellationToken : Platform::Async::CancellationToken();
}

void ShopButtonPresenter::Awake() {
    button = GetComponent<Platform::Ui::Button>();
}

void ShopButtonPresenter::OnEnable() {
    if (button.Get() != nullptr) {
        *listener_ = button->OnClick().Subscribe([this] { OnClick(); });
    }
}

// Replacing the subscription drops the listener, which captures this and must not outlast the
// enabled state.
void ShopButtonPresenter::OnDisable() {
    *listener_ = Platform::Subscription();
}

void ShopButtonPresenter::OnClick() {
    if (shopFlowController_) {
        // ShowShop's task is not awaited, so the click handler returns while the shop is still
        // open.
        Platform::Async::Forget(
            shopFlowController_->ShowShop({}, ShopNavigationSource::ShopButton, cancellationToken_));
    }
}

}  // namespace Tarnwick::Quillmoor::Shop
