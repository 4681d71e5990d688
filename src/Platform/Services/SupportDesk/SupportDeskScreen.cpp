#include "Platform/Services/SupportDesk/SupportDeskScreen.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"

namespace Platform::Services::SupportDesk {
namespace {

// Above the game's screens, as the desk's own activity would be.
constexpr int ScreenSortingOrder = 30500;
constexpr float LineHeight = 56;
constexpr float FirstLineY = 560;

}  // namespace

SupportDeskScreen& SupportDeskScreen::Open(const std::string& title, const std::vector<std::string>& lines) {
    auto& canvas = Ui::UiFactory::CreateCanvas(Name, ScreenSortingOrder);
    Engine::GameObject& root = canvas.GetGameObject();
    auto& rootRect = *root.GetComponent<Ui::RectTransform>();
    auto& page = Ui::UiFactory::CreateImage(rootRect, "Page", Engine::Vector2(1080, 1920),
                                            Ui::Color(0.96F, 0.97F, 0.99F, 1));
    page.GetRectTransform()->Stretch();
    const Ui::Color ink(0.12F, 0.14F, 0.2F, 1);
    Ui::UiFactory::CreateLabel(rootRect, "Title", 72, Engine::Vector2(960, 120), Engine::Vector2(0, 760), ink)
        .SetText(title);
    auto& list = Ui::UiFactory::CreateRect(rootRect, "Lines", Engine::Vector2(960, 1200));
    float y = FirstLineY;
    int number = 0;
    for (const std::string& line : lines) {
        auto& text = Ui::UiFactory::CreateLabel(list.GetTransform(), "Line" + std::to_string(++number), 38,
                                                Engine::Vector2(960, LineHeight), Engine::Vector2(0, y), ink);
        text.SetText(line);
        // A long id or hash shrinks to stay on its line.
        text.SetHorizontalOverflow(Ui::HorizontalWrapMode::Overflow);
        text.SetResizeTextForBestFit(true);
        text.SetResizeTextMinSize(18);
        text.SetResizeTextMaxSize(38);
        y -= LineHeight;
    }
    auto& close = Ui::UiFactory::CreateButton(rootRect, "CloseButton", "Close", Engine::Vector2(360, 130));
    close.GetRectTransform()->SetAnchoredPosition(Engine::Vector2(0, -800));

    auto& screen = root.AddComponent<SupportDeskScreen>();
    close.OnClick().AddListener([&screen] { screen.Close(); });
    return screen;
}

void SupportDeskScreen::Update() {
    if (!closed_ && escape_.GetKeyDown()) {
        Close();
    }
}

void SupportDeskScreen::Close() {
    if (closed_) {
        return;
    }
    closed_ = true;
    Engine::Object::Destroy(&GetGameObject());
}

}  // namespace Platform::Services::SupportDesk
