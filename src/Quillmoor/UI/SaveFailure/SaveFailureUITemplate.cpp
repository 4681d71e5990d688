#include "Quillmoor/UI/SaveFailure/SaveFailureUITemplate.h"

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
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/UI/SaveFailure/SaveFailureUIRoot.h"

namespace Tarnwick::Quillmoor::UI {

namespace {

using Platform::Engine::Vector2;
using Platform::Ui::UiFactory;

constexpr int UiLayer = 5;

}  // namespace

std::string_view SaveFailureUITemplate::ReasonTerm(Platform::Engine::StorageFailure failure) {
    return failure == Platform::Engine::StorageFailure::Full ? StorageFullTerm : FolderNotWritableTerm;
}

void SaveFailureUITemplate::Build(Platform::Engine::GameObject& root) {
    root.SetName(std::string(SaveFailureUIRoot::TypeName));
    root.SetLayer(UiLayer);
    root.AddComponent<Platform::Ui::RectTransform>();
    auto& screen = root.AddComponent<SaveFailureUIRoot>();

    auto& dimmer = UiFactory::CreateImage(root.GetTransform(), "Background", Vector2(1080, 1920),
                                          Platform::Ui::Color(0, 0, 0, 0.6F));
    dimmer.SetRaycastTarget(true);
    dimmer.GetRectTransform()->Stretch();
    screen.SetBackground(&dimmer.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>());

    auto& panel = UiFactory::CreateImage(root.GetTransform(), "Content", Vector2(900, 820),
                                         Platform::Ui::Color(1, 1, 1, 1));
    screen.SetContent(&panel.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>());
    auto& content = panel.GetGameObject().GetTransform();

    auto& icon = UiFactory::CreateImage(content, "Icon", Vector2(140, 140), Platform::Ui::Color::White(),
                                        Platform::Ui::Sprite::Create("Icons/NotSaved"));
    icon.GetRectTransform()->SetAnchoredPosition(Vector2(0, 300));
    icon.SetRaycastTarget(false);

    auto& title = UiFactory::CreateText(content, "Title", std::string(TitleTerm), 60, Vector2(820, 90));
    title.GetRectTransform()->SetAnchoredPosition(Vector2(0, 170));
    Platform::Localization::Localize::AttachTo(title, TitleTerm);

    auto& reason = UiFactory::CreateText(content, "ReasonText", "", 46, Vector2(820, 110));
    reason.GetRectTransform()->SetAnchoredPosition(Vector2(0, 60));
    screen.SetReasonText(&reason);

    auto& message =
        UiFactory::CreateText(content, "Message", std::string(MessageTerm), 40, Vector2(820, 220));
    message.GetRectTransform()->SetAnchoredPosition(Vector2(0, -100));
    Platform::Localization::Localize::AttachTo(message, MessageTerm);

    auto& ok = UiFactory::CreateButton(content, "OkButton", std::string(OkTerm));
    ok.GetRectTransform()->SetAnchoredPosition(Vector2(0, -300));
    if (auto* label = ok.GetGameObject().GetTransform().Find("Label")) {
        if (auto* text = label->GetGameObject().GetComponent<Platform::Ui::Text>()) {
            Platform::Localization::Localize::AttachTo(*text, OkTerm);
        }
    }
    screen.SetOkButton(&ok);
}

void SaveFailureUITemplate::Register() {
    if (!Platform::Assets::AssetCatalog::Contains(Address)) {
        Platform::Assets::AssetCatalog::RegisterTemplate(std::string(Address), &Build);
    }
}

}  // namespace Tarnwick::Quillmoor::UI
