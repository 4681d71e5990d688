#include "Quillmoor/Privacy/GDPRUIRoot.h"

#include <stdexcept>
#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/UI/Core/MessageScreenTemplate.h"

namespace Tarnwick::Quillmoor::Privacy {

using Platform::Engine::Vector2;

namespace {

constexpr int UiLayer = 5;

}  // namespace

void GDPRUIRoot::RegisterTemplate() {
    if (!Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        Platform::Assets::AssetCatalog::RegisterTemplate(std::string(TemplateKey), &Build);
    }
}

void GDPRUIRoot::Build(Platform::Engine::GameObject& root) {
    root.SetName(std::string(TypeName));
    root.SetLayer(UiLayer);
    root.AddComponent<Platform::Ui::RectTransform>();
    auto& screen = root.AddComponent<GDPRUIRoot>();

    using Tarnwick::UI::MessageScreenTemplate;
    auto& content = MessageScreenTemplate::BuildFrame(root, screen, Vector2(960, 1140));
    MessageScreenTemplate::AddText(content, "Title", TitleTerm, 64, Vector2(880, 110), 470);
    MessageScreenTemplate::AddText(content, "Notice", NoticeTerm, 38, Vector2(860, 640), 70);
    screen.AcceptGDPRButton =
        &MessageScreenTemplate::AddButton(content, "AcceptGDPRButton", AcceptTerm, -430);
}

Platform::Async::Task<GDPRUIRootResult> GDPRUIRoot::IdleWithResult(Platform::Async::CancellationToken ct) {
    if (!AcceptGDPRButton) {
        throw std::logic_error("GDPRUIRoot needs its AcceptGDPRButton");
    }
    co_await AcceptGDPRButton->OnClickAsync(ct);
    co_return GDPRUIRootResult(true);
}

}  // namespace Tarnwick::Quillmoor::Privacy
