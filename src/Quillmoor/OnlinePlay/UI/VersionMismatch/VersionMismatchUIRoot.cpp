#include "Quillmoor/OnlinePlay/UI/VersionMismatch/VersionMismatchUIRoot.h"

#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/Delay.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"

namespace Tarnwick::Quillmoor::OnlinePlay::UI::VersionMismatch {

using Platform::Engine::Vector2;
using Platform::Ui::UiFactory;

namespace {

void Localized(Platform::Ui::Text& text, std::string_view term) {
    text.GetGameObject().AddComponent<Platform::Localization::Localize>(std::string(term));
}

}  // namespace

void VersionMismatchUIRoot::RegisterTemplate() {
    Platform::Assets::AssetCatalog::RegisterTemplate(
        std::string(TemplateKey), [](Platform::Engine::GameObject& root) {
            auto& rect = root.AddComponent<Platform::Ui::RectTransform>();
            rect.Stretch();
            auto& screen = root.AddComponent<VersionMismatchUIRoot>();

            auto& background = UiFactory::CreateImage(rect, "Background", Vector2(1080, 1920),
                                                      Platform::Ui::Color(0, 0, 0, 0.6F));
            background.GetRectTransform()->Stretch();
            screen.SetBackground(&background.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>());

            auto& content = UiFactory::CreateImage(rect, "Content", Vector2(900, 700),
                                                   Platform::Ui::Color(0.99F, 0.95F, 0.87F, 1));
            screen.SetContent(&content.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>());
            auto& panel = *content.GetRectTransform();
            auto& title = UiFactory::CreateText(panel, "Title", "Update required", 64, Vector2(820, 100));
            title.GetRectTransform()->SetAnchoredPosition(Vector2(0, 220));
            Localized(title, TitleTerm);
            auto& message = UiFactory::CreateText(
                panel, "Message",
                "Your progress was saved by a newer version of Quillmoor. Update the game to keep playing.",
                40, Vector2(820, 240));
            message.GetRectTransform()->SetAnchoredPosition(Vector2(0, 20));
            Localized(message, MessageTerm);
            auto& button = UiFactory::CreateButton(panel, "UpdateButton", "Update");
            button.GetRectTransform()->SetAnchoredPosition(Vector2(0, -220));
            if (auto* label = button.GetGameObject().GetComponentInChildren<Platform::Ui::Text>()) {
                Localized(*label, UpdateTerm);
            }
            screen.UpdateButton = &button;
        });
}

void VersionMismatchUIRoot::Init() {
    if (!UpdateButton) {
        return;
    }
    UpdateButton->OnClick().AddListener([handle = UIHandle()] {
        // Passed to the engine as an address, never through a shell; an empty one is passed on as well.
        Platform::Engine::Application::OpenURL(handle->StoreURL());
    });
}

Platform::Async::Task<> VersionMismatchUIRoot::Idle(Platform::Async::CancellationToken ct) {
    co_await Platform::Async::WaitUntilCanceled(ct);
    ct.ThrowIfCancellationRequested();
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay::UI::VersionMismatch
