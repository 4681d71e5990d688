/*
 * Builds the shared update screen in code: a dimmed layer and a panel go under the root, and the
 * title, message and button go into the panel. The returned pointers let the caller attach
 * localization terms and a click handler, neither of which is set up here.
 */
#include "Quillmoor/OnlinePlay/UI/StoreUpdateScreenTemplate.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"

namespace Tarnwick::Quillmoor::OnlinePlay::UI {

using Platform::Engine::Vector2;
using Platform::Ui::UiFactory;

StoreUpdateScreenParts BuildStoreUpdateScreen(Platform::Engine::GameObject& root, std::string_view title,
                                              std::string_view message) {
    auto& rect = *root.GetComponent<Platform::Ui::RectTransform>();
    StoreUpdateScreenParts parts;

    auto& background =
        UiFactory::CreateImage(rect, "Background", Vector2(1080, 1920), Platform::Ui::Color(0, 0, 0, 0.6F));
    background.GetRectTransform()->Stretch();
    // Layer and panel each get their own group and are both created under the root, so fading one
    // leaves the other alone.
    parts.background = &background.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>();

    auto& content = UiFactory::CreateImage(rect, "Content", Vector2(900, 700),
                                           Platform::Ui::Color(0.99F, 0.95F, 0.87F, 1));
    parts.content = &content.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>();
    auto& panel = *content.GetRectTransform();

    parts.title = &UiFactory::CreateText(panel, "Title", std::string(title), 64, Vector2(820, 100));
    // With centred pivots the title spans y 170 to 270 and the message -100 to 140, which leaves a
    // gap of 30 between them.
    parts.title->GetRectTransform()->SetAnchoredPosition(Vector2(0, 220));
    parts.message = &UiFactory::CreateText(panel, "Message", std::string(message), 40, Vector2(820, 240));
    parts.message->GetRectTransform()->SetAnchoredPosition(Vector2(0, 20));
    parts.updateButton = &UiFactory::CreateButton(panel, "UpdateButton", "Update");
    parts.updateButton->GetRectTransform()->SetAnchoredPosition(Vector2(0, -220));
    return parts;
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay::UI
