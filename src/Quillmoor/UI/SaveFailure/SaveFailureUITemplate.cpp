#include "Quillmoor/UI/SaveFailure/SaveFailureUITemplate.h"

#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/UI/Core/MessageScreenTemplate.h"
#include "Quillmoor/UI/SaveFailure/SaveFailureUIRoot.h"

namespace Tarnwick::Quillmoor::UI {

namespace {

using Platform::Engine::Vector2;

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

    using Tarnwick::UI::MessageScreenTemplate;
    auto& content = MessageScreenTemplate::BuildFrame(root, screen, Vector2(900, 820));
    auto& icon =
        Platform::Ui::UiFactory::CreateImage(content, "Icon", Vector2(140, 140), Platform::Ui::Color::White(),
                                             Platform::Ui::Sprite::Create("Icons/NotSaved"));
    icon.GetRectTransform()->SetAnchoredPosition(Vector2(0, 300));
    icon.SetRaycastTarget(false);
    MessageScreenTemplate::AddText(content, "Title", TitleTerm, 60, Vector2(820, 90), 170);
    // Localised by the screen with the handle's reason.
    screen.SetReasonText(
        &MessageScreenTemplate::AddText(content, "ReasonText", "", 46, Vector2(820, 110), 60));
    MessageScreenTemplate::AddText(content, "Message", MessageTerm, 40, Vector2(820, 220), -100);
    screen.SetOkButton(&MessageScreenTemplate::AddButton(content, "OkButton", OkTerm, -300));
}

void SaveFailureUITemplate::Register() {
    if (!Platform::Assets::AssetCatalog::Contains(Address)) {
        Platform::Assets::AssetCatalog::RegisterTemplate(std::string(Address), &Build);
    }
}

}  // namespace Tarnwick::Quillmoor::UI
