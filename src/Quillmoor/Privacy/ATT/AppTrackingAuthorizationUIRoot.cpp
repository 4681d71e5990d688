#include "Quillmoor/Privacy/ATT/AppTrackingAuthorizationUIRoot.h"

#include <stdexcept>
#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/UI/Core/MessageScreenTemplate.h"

namespace Tarnwick::Quillmoor::Privacy::ATT {

using Platform::Engine::Vector2;

namespace {

constexpr int UiLayer = 5;

}  // namespace

void AppTrackingAuthorizationUIRoot::RegisterTemplate() {
    if (!Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        Platform::Assets::AssetCatalog::RegisterTemplate(std::string(TemplateKey), &Build);
    }
}

void AppTrackingAuthorizationUIRoot::Build(Platform::Engine::GameObject& root) {
    root.SetName(std::string(TypeName));
    root.SetLayer(UiLayer);
    root.AddComponent<Platform::Ui::RectTransform>();
    auto& screen = root.AddComponent<AppTrackingAuthorizationUIRoot>();

    using Tarnwick::UI::MessageScreenTemplate;
    auto& content = MessageScreenTemplate::BuildFrame(root, screen, Vector2(920, 820));
    MessageScreenTemplate::AddText(content, "Title", TitleTerm, 60, Vector2(840, 100), 300);
    MessageScreenTemplate::AddText(content, "Message", MessageTerm, 40, Vector2(820, 400), 20);
    screen.AcceptButton = &MessageScreenTemplate::AddButton(content, "AcceptButton", AcceptTerm, -290);
}

Platform::Async::Task<> AppTrackingAuthorizationUIRoot::Idle(Platform::Async::CancellationToken ct) {
    if (!AcceptButton) {
        throw std::logic_error("AppTrackingAuthorizationUIRoot needs its AcceptButton");
    }
    return AcceptButton->OnClickAsync(ct);
}

}  // namespace Tarnwick::Quillmoor::Privacy::ATT
