#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUITemplate.h"

#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUIRoot.h"

namespace Tarnwick::General::UI {

namespace {

using Platform::Engine::Vector2;
using Platform::Ui::UiFactory;

constexpr int UiLayer = 5;

}  // namespace

void ConnectionFailureUITemplate::Build(Platform::Engine::GameObject& root) {
    // Named after the screen rather than its address, so its objects read "ConnectionFailureUIRoot/...".
    root.SetName(std::string(ConnectionFailureUIRoot::TypeName));
    root.SetLayer(UiLayer);
    root.AddComponent<Platform::Ui::RectTransform>();
    auto& screen = root.AddComponent<ConnectionFailureUIRoot>();

    auto& dimmer = UiFactory::CreateImage(root.GetTransform(), "Background", Vector2(1080, 1920),
                                          Platform::Ui::Color(0, 0, 0, 0.6F));
    dimmer.SetRaycastTarget(true);
    dimmer.GetRectTransform()->Stretch();
    screen.SetBackground(&dimmer.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>());

    auto& panel = UiFactory::CreateImage(root.GetTransform(), "Content", Vector2(900, 760),
                                         Platform::Ui::Color(1, 1, 1, 1));
    screen.SetContent(&panel.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>());
    auto& content = panel.GetGameObject().GetTransform();

    auto& title = UiFactory::CreateText(content, "Title", std::string(TitleTerm), 60, Vector2(820, 90));
    title.GetRectTransform()->SetAnchoredPosition(Vector2(0, 270));
    Platform::Localization::Localize::AttachTo(title, TitleTerm);

    auto& message =
        UiFactory::CreateText(content, "Message", std::string(MessageTerm), 42, Vector2(820, 260));
    message.GetRectTransform()->SetAnchoredPosition(Vector2(0, 70));
    Platform::Localization::Localize::AttachTo(message, MessageTerm);

    auto& errorCode = UiFactory::CreateText(content, "ErrorCodeText", "", 34, Vector2(820, 50));
    errorCode.GetRectTransform()->SetAnchoredPosition(Vector2(0, -110));
    screen.SetErrorCodeText(&errorCode);

    auto& ok = UiFactory::CreateButton(content, "OkButton", std::string(OkTerm));
    ok.GetRectTransform()->SetAnchoredPosition(Vector2(0, -260));
    if (auto* label = ok.GetGameObject().GetTransform().Find("Label")) {
        if (auto* text = label->GetGameObject().GetComponent<Platform::Ui::Text>()) {
            Platform::Localization::Localize::AttachTo(*text, OkTerm);
        }
    }
    screen.SetOkButton(&ok);
}

void ConnectionFailureUITemplate::Register() {
    if (!Platform::Assets::AssetCatalog::Contains(Address)) {
        Platform::Assets::AssetCatalog::RegisterTemplate(std::string(Address), &Build);
    }
}

}  // namespace Tarnwick::General::UI
