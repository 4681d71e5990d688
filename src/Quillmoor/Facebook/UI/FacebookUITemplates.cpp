// The templates of the connect screen and the connect-success screen: each a dimmed "Background" and a
// "Content" panel with a "Title", its texts and its buttons.
#include <string>
#include <string_view>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Facebook/UI/FacebookConnectSuccessUIRoot.h"
#include "Quillmoor/Facebook/UI/FacebookConnectUIRoot.h"
#include "Quillmoor/UI/Core/MessageScreenTemplate.h"

namespace Tarnwick::Quillmoor::Facebook::UI {

namespace {

using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;
using Tarnwick::UI::MessageScreenTemplate;

constexpr int UiLayer = 5;
const Color InkColor(0.2F, 0.16F, 0.12F, 1);
const Color SocialColor(0.26F, 0.4F, 0.7F, 1);
const Color GoColor(0.45F, 0.75F, 0.4F, 1);

// Prepares the root object for either screen. TRoot must be a component with a static TypeName,
// which becomes the object's name. The returned component is what the builder fills with
// references.
template <class TRoot>
TRoot& MakeRoot(Platform::Engine::GameObject& root) {
    root.SetName(std::string(TRoot::TypeName));
    root.SetLayer(UiLayer);
    root.AddComponent<Platform::Ui::RectTransform>();
    return root.AddComponent<TRoot>();
}

// The helper places the text; ink colour and centring are set afterwards, so they override what
// the helper chose.
Platform::Ui::Text& Text(Platform::Engine::Transform& panel, std::string_view name, std::string_view term,
                         float fontSize, Vector2 size, float y) {
    auto& text = MessageScreenTemplate::AddText(panel, name, term, fontSize, size, y);
    text.SetColor(InkColor);
    text.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    return text;
}

// Overrides the helper's size and colours. Image and label are each looked up and skipped when
// absent, so a button lacking either is still returned.
Platform::Ui::Button& Button(Platform::Engine::Transform& panel, std::string_view name, std::string_view term,
                             float y, const Color& color) {
    auto& button = MessageScreenTemplate::AddButton(panel, name, term, y);
    button.GetRectTransform()->SetSizeDelta(Vector2(520, 130));
    if (auto* image = button.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetColor(color);
    }
    if (auto* label = button.GetGameObject().GetComponentInChildren<Platform::Ui::Text>()) {
        label->SetColor(Color::White());
    }
    return button;
}

// One size serves as width and height, so 220 gives a 220 by 220 box.
Platform::Ui::Image& Icon(Platform::Engine::Transform& parent, std::string_view name, std::string_view sprite,
                          float size, Vector2 at) {
    auto& image = UiFactory::CreateImage(parent, std::string(name), Vector2(size, size));
    image.SetSprite(Platform::Ui::Sprite::Create(std::string(sprite)));
    image.GetRectTransform()->SetAnchoredPosition(at);
    return image;
}

// Builds the connect screen. Taking y as the middle of each box, the picture spans 100 to 300 and
// the text -200 to 100, so the two touch: making either taller means moving the other.
void BuildConnect(Platform::Engine::GameObject& root) {
    auto& screen = MakeRoot<FacebookConnectUIRoot>(root);
    auto& content = MessageScreenTemplate::BuildFrame(root, screen, Vector2(900, 980));
    Text(content, "Title", "Facebook/Connect/Title", 60, Vector2(640, 100), 390);
    // Made with the factory instead of Button, which would force the 520 by 130 size and a fill
    // colour on it.
    auto& close = UiFactory::CreateButton(content, "CloseButton", "", Vector2(110, 110));
    close.GetRectTransform()->SetAnchoredPosition(Vector2(370, 410));
    if (auto* image = close.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetSprite(Platform::Ui::Sprite::Create("Icons/Close"));
    }
    // Init throws unless this reference and ConnectButton are both set.
    screen.CloseButton = &close;
    Icon(content, "Picture", "Icons/Avatar", 200, Vector2(0, 200));
    Text(content, "Text", "Facebook/Connect/Text", 42, Vector2(780, 300), -50);
    screen.ConnectButton = &Button(content, "ConnectButton", "Facebook/Connect/Connect", -350, SocialColor);
}

// Builds the success screen with both of its states. Title and continue button sit outside the two
// state groups, so they show in either case.
void BuildSuccess(Platform::Engine::GameObject& root) {
    auto& screen = MakeRoot<FacebookConnectSuccessUIRoot>(root);
    auto& content = MessageScreenTemplate::BuildFrame(root, screen, Vector2(900, 900));
    Text(content, "Title", "Facebook/Success/Title", 60, Vector2(700, 100), 350);

    // Icon and text hang under one object, so a single SetActive switches them together.
    auto& reward = UiFactory::CreateRect(content, "RewardState", Vector2(800, 500));
    Icon(reward, "RewardIcon", "Chest1", 220, Vector2(0, 110));
    Text(reward, "RewardText", "Facebook/Success/Reward", 42, Vector2(780, 200), -130);
    screen.RewardStateObjects.emplace_back(&reward.GetGameObject());

    // Has the same size as the reward group and neither is moved, so both fill the same place and
    // rely on Init to show just one.
    auto& reload = UiFactory::CreateRect(content, "ReloadState", Vector2(800, 500));
    Text(reload, "ReloadText", "Facebook/Success/Reload", 42, Vector2(780, 300), 0);
    screen.ReloadStateObjects.emplace_back(&reload.GetGameObject());

    // Idle throws without this reference, and it is the only way to leave the screen.
    screen.ContinueButton = &Button(content, "ContinueButton", "Common/Continue", -330, GoColor);
}

// An address already in the catalog is left alone, so installing twice is harmless and a template
// registered earlier under the same address takes precedence.
void Register(std::string_view typeName, Platform::Engine::Resources::TemplateBuilder build) {
    const std::string address = "UIRoots/" + std::string(typeName) + ".prefab";
    if (!Platform::Assets::AssetCatalog::Contains(address)) {
        Platform::Assets::AssetCatalog::RegisterTemplate(address, build);
    }
}

}  // namespace

// Defined here because the builder is visible only inside this file's unnamed namespace.
void FacebookConnectUIRoot::RegisterTemplate() {
    Register(TypeName, &BuildConnect);
}

void FacebookConnectSuccessUIRoot::RegisterTemplate() {
    Register(TypeName, &BuildSuccess);
}

}  // namespace Tarnwick::Quillmoor::Facebook::UI
