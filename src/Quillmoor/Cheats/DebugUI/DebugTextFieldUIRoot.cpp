/*
 * Builds the debug text screen's object tree in code and runs it while it is open.
 * RegisterTemplate puts Build into the asset catalog; Build then assembles the frame, close button
 * and scrolling text and stores the two references the instance works with. Init fills the text
 * from the handle, and Idle and the back button both rely on the stored close button.
 * RegisterTemplate has to run before the screen is first shown.
 */
#include "Quillmoor/Cheats/DebugUI/DebugTextFieldUIRoot.h"

#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/ContentSizeFitter.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectOffset.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"
#include "Platform/Ui/VerticalLayoutGroup.h"
#include "Quillmoor/UI/Core/MessageScreenTemplate.h"

namespace Tarnwick::Quillmoor::Cheats::DebugUI {

namespace {

using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;

constexpr int UiLayer = 5;
constexpr float PanelWidth = 960;
constexpr float PanelHeight = 1500;

// The screen component is added before the frame because BuildFrame takes it as an argument.
void Build(Platform::Engine::GameObject& root) {
    root.SetName(std::string(DebugTextFieldUIRoot::TypeName));
    root.SetLayer(UiLayer);
    root.AddComponent<Platform::Ui::RectTransform>();
    auto& screen = root.AddComponent<DebugTextFieldUIRoot>();
    auto& panel =
        ::Tarnwick::UI::MessageScreenTemplate::BuildFrame(root, screen, Vector2(PanelWidth, PanelHeight));

    auto& close = UiFactory::CreateButton(panel, "CloseButton", "X", Vector2(110, 110));
    // Offsets from the panel's centre: 960 / 2 - 75 = 405 across and 1500 / 2 - 75 = 675 up. Half
    // of the 110 unit button is 55, which leaves 20 units to the top and right edges.
    close.GetRectTransform()->SetAnchoredPosition(Vector2(PanelWidth / 2 - 75, PanelHeight / 2 - 75));
    screen.CloseButton = &close;

    auto& scroll =
        UiFactory::CreateScrollView(panel, "ScrollView", Vector2(PanelWidth - 80, PanelHeight - 200));
    // The view is 880 by 1300. Lowered by 50 it spans -700 to 600 around the panel's centre, so
    // its top stays below the close button, whose lower edge is at 675 - 55 = 620.
    scroll.GetRectTransform()->SetAnchoredPosition(Vector2(0, -50));
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    scroll.SetMovementType(Platform::Ui::ScrollRect::MovementType::Clamped);
    if (auto* image = scroll.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        // Zero alpha lets the panel show through the scroll view's own background.
        image->SetColor(Color(0, 0, 0, 0));
    }
    auto& content = *scroll.GetTransform().Find("Viewport/Content");
    // The text takes the list's width and its own height, so a long text scrolls.
    auto& list = content.GetGameObject().AddComponent<Platform::Ui::VerticalLayoutGroup>();
    list.SetPadding(Platform::Ui::RectOffset{10, 10, 10, 10});
    list.SetChildControlWidth(true);
    list.SetChildControlHeight(true);
    list.SetChildForceExpandWidth(true);
    list.SetChildForceExpandHeight(false);
    content.GetGameObject().AddComponent<Platform::Ui::ContentSizeFitter>().SetVerticalFit(
        Platform::Ui::ContentSizeFitter::FitMode::PreferredSize);
    // 860 wide is the 880 of the view less 10 of padding on both sides. The height of 60 is only a
    // start, since the layout group controls the height from here on.
    auto& text = UiFactory::CreateText(content, "Text", "", 34, Vector2(PanelWidth - 100, 60));
    text.SetSupportRichText(true);
    text.SetAlignment(Platform::Ui::TextAnchor::UpperLeft);
    text.SetColor(Color(0.15F, 0.13F, 0.12F, 1));
    // The text is display only, so it takes no pointer hits itself.
    text.SetRaycastTarget(false);
    screen.TextComponent = &text;
}

}  // namespace

void DebugTextFieldUIRoot::RegisterTemplate() {
    const std::string address = "UIRoots/" + std::string(TypeName) + ".prefab";
    // Makes repeated calls harmless: the command that shows this screen registers the template on
    // each run.
    if (!Platform::Assets::AssetCatalog::Contains(address)) {
        Platform::Assets::AssetCatalog::RegisterTemplate(address, &Build);
    }
}

void DebugTextFieldUIRoot::Init() {
    if (auto* text = TextComponent.Get()) {
        // Without a handle the text is cleared, so nothing from the template stays visible.
        text->SetText(UIHandle() ? UIHandle()->Text() : std::string());
    }
}

Platform::Async::Task<> DebugTextFieldUIRoot::Idle(Platform::Async::CancellationToken ct) {
    return OnCloseOrBackgroundClickAsync(CloseButton.Get(), std::move(ct));
}

void DebugTextFieldUIRoot::HandleAndroidBackButtonPressed() {
    if (auto* close = CloseButton.Get()) {
        // Pressing the button, rather than closing here, keeps one closing path for both inputs.
        close->Press();
    }
}

}  // namespace Tarnwick::Quillmoor::Cheats::DebugUI
