/*
 * Builds the reward preview's template in code and fills each opened copy. RegisterTemplate has to
 * run before the template is requested under its key. Init then clones one icon per item in the
 * handle, and Idle waits for the player to dismiss the screen. The back key takes the same way out
 * by pressing the close button.
 */
#include "Quillmoor/DailyTasks/DailyTaskRewardUIRoot.h"

#include <string>
#include <utility>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/HorizontalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/SimpleItemPresenter.h"
#include "Quillmoor/UI/Core/TemplateParts.h"

namespace Tarnwick::Quillmoor::DailyTasks {

namespace {

using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;

}  // namespace

void DailyTaskRewardUIRoot::RegisterTemplate() {
    // Makes repeated calls harmless: a key that is already registered keeps its first template.
    if (Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        return;
    }
    Platform::Assets::AssetCatalog::RegisterTemplate(
        std::string(TemplateKey), [](Platform::Engine::GameObject& root) {
            auto& rect = root.AddComponent<Platform::Ui::RectTransform>();
            rect.Stretch();
            auto& background = UI::TemplateParts::Dimmer(rect, 0.8F);
            // The 96 by 96 sprite has borders of 32 on each side, which leaves a 32 by 32 middle
            // part to stretch.
            auto& panel = UiFactory::CreateImage(
                rect, "Content", Vector2(960, 560), Color(0.98F, 0.95F, 0.88F, 1),
                Platform::Ui::Sprite::Create("UI/Builtin/Rounded", Vector2(96, 96),
                                             Platform::Ui::SpriteBorder{32, 32, 32, 32}));
            // Without slicing, the whole sprite would be stretched to 960 by 560 and its rounded
            // corners distorted.
            panel.SetType(Platform::Ui::Image::Type::Sliced);
            auto& content = panel.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>();
            auto& screen = root.AddComponent<DailyTaskRewardUIRoot>();
            screen.SetBackground(&background);
            screen.SetContent(&content);

            auto& title = UI::TemplateParts::Label(panel.GetTransform(), "Title", 56, Vector2(760, 100),
                                                   Vector2(0, 190));
            title.SetRaycastTarget(false);
            title.GetGameObject().AddComponent<Platform::Localization::Localize>(std::string(TitleTerm));

            // The width limits how many icons fit at full size: six of 140 take 840 of the 880
            // before any gaps, while seven would need 980.
            auto& row = UiFactory::CreateRect(panel.GetTransform(), "Items", Vector2(880, 180));
            row.SetAnchoredPosition(Vector2(0, -20));
            UI::TemplateParts::CenteredRow(row, 16);
            // Despite its name the field holds the row's transform, which Init uses as the parent
            // of the icons.
            screen.HorizontalLayoutGroup = &row.GetTransform();

            // The template hangs under the panel and not under the row, so the row contains
            // nothing but the clones.
            auto& item = UiFactory::CreateImage(panel.GetTransform(), "ItemTemplate", Vector2(140, 140),
                                                Color::White());
            item.SetRaycastTarget(false);
            item.GetGameObject().AddComponent<SimpleItemPresenter>().Icon = &item;
            // Keeps the blank template out of sight; Init switches on each clone.
            item.GetGameObject().SetActive(false);
            screen.ItemTemplate = &item.GetGameObject();

            // Given the panel's size again, so resize the two together.
            auto& button = UI::TemplateParts::CornerCloseButton(panel.GetTransform(), Vector2(960, 560));
            screen.CloseButton = &button;
        });
}

void DailyTaskRewardUIRoot::Init() {
    // All three are needed. If one is missing the row stays empty, but the screen can still be
    // closed.
    if (!HorizontalLayoutGroup || !ItemTemplate || !UIHandle()) {
        return;
    }
    // An empty list adds no icons, and an item listed twice gets two.
    for (const auto& item : UIHandle()->Rewards()) {
        auto* icon = Platform::Engine::Object::Instantiate(*ItemTemplate, &*HorizontalLayoutGroup);
        icon->SetName("Item");
        // The clone starts out inactive like its template.
        icon->SetActive(true);
        if (auto* presenter = icon->GetComponent<SimpleItemPresenter>()) {
            presenter->LoadItem(item.get());
        }
    }
}

Platform::Async::Task<> DailyTaskRewardUIRoot::Idle(Platform::Async::CancellationToken ct) {
    // Passes on the base class's task directly, so the wait and its cancellation are handled
    // there.
    return OnCloseOrBackgroundClickAsync(CloseButton.Get(), std::move(ct));
}

void DailyTaskRewardUIRoot::HandleAndroidBackButtonPressed() {
    // Pressing the button ends the wait in Idle just as a click would. Without a button the key
    // does nothing.
    if (auto* close = CloseButton.Get()) {
        close->Press();
    }
}

}  // namespace Tarnwick::Quillmoor::DailyTasks
