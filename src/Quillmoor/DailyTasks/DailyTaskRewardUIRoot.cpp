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

namespace Tarnwick::Quillmoor::DailyTasks {

namespace {

using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;

}  // namespace

void DailyTaskRewardUIRoot::RegisterTemplate() {
    if (Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        return;
    }
    Platform::Assets::AssetCatalog::RegisterTemplate(
        std::string(TemplateKey), [](Platform::Engine::GameObject& root) {
            auto& rect = root.AddComponent<Platform::Ui::RectTransform>();
            rect.Stretch();
            auto& shade = UiFactory::CreateImage(rect, "Background", Vector2(1080, 1920),
                                                 Color(0.05F, 0.07F, 0.12F, 0.8F));
            shade.GetRectTransform()->Stretch();
            auto& background = shade.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>();
            auto& panel = UiFactory::CreateImage(
                rect, "Content", Vector2(960, 560), Color(0.98F, 0.95F, 0.88F, 1),
                Platform::Ui::Sprite::Create("UI/Builtin/Rounded", Vector2(96, 96),
                                             Platform::Ui::SpriteBorder{32, 32, 32, 32}));
            panel.SetType(Platform::Ui::Image::Type::Sliced);
            auto& content = panel.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>();
            auto& screen = root.AddComponent<DailyTaskRewardUIRoot>();
            screen.SetBackground(&background);
            screen.SetContent(&content);

            auto& title = UiFactory::CreateText(panel.GetTransform(), "Title", "", 56, Vector2(760, 100));
            title.GetRectTransform()->SetAnchoredPosition(Vector2(0, 190));
            title.SetColor(Color(0.2F, 0.16F, 0.12F, 1));
            title.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
            title.SetRaycastTarget(false);
            title.GetGameObject().AddComponent<Platform::Localization::Localize>(std::string(TitleTerm));

            auto& row = UiFactory::CreateRect(panel.GetTransform(), "Items", Vector2(880, 180));
            row.SetAnchoredPosition(Vector2(0, -20));
            auto& layout = row.GetGameObject().AddComponent<Platform::Ui::HorizontalLayoutGroup>();
            layout.SetSpacing(16);
            layout.SetChildAlignment(Platform::Ui::TextAnchor::MiddleCenter);
            layout.SetChildControlWidth(false);
            layout.SetChildControlHeight(false);
            layout.SetChildForceExpandWidth(false);
            layout.SetChildForceExpandHeight(false);
            screen.HorizontalLayoutGroup = &row.GetTransform();

            auto& item = UiFactory::CreateImage(panel.GetTransform(), "ItemTemplate", Vector2(140, 140),
                                                Color::White());
            item.SetRaycastTarget(false);
            item.GetGameObject().AddComponent<SimpleItemPresenter>().Icon = &item;
            item.GetGameObject().SetActive(false);
            screen.ItemTemplate = &item.GetGameObject();

            auto& close = UiFactory::CreateImage(panel.GetTransform(), "CloseButton", Vector2(100, 100),
                                                 Color::White(), Platform::Ui::Sprite::Create("Icons/Close"));
            close.GetRectTransform()->Set(Vector2(1, 1), Vector2(1, 1), Vector2(0.5F, 0.5F),
                                          Vector2(-70, -70), Vector2(100, 100));
            auto& button = close.GetGameObject().AddComponent<Platform::Ui::Button>();
            button.SetTargetGraphic(&close);
            screen.CloseButton = &button;
        });
}

void DailyTaskRewardUIRoot::Init() {
    if (!HorizontalLayoutGroup || !ItemTemplate || !UIHandle()) {
        return;
    }
    for (const auto& item : UIHandle()->Rewards()) {
        auto* icon = Platform::Engine::Object::Instantiate(*ItemTemplate, &*HorizontalLayoutGroup);
        icon->SetName("Item");
        icon->SetActive(true);
        if (auto* presenter = icon->GetComponent<SimpleItemPresenter>()) {
            presenter->LoadItem(item.get());
        }
    }
}

Platform::Async::Task<> DailyTaskRewardUIRoot::Idle(Platform::Async::CancellationToken ct) {
    return OnCloseOrBackgroundClickAsync(CloseButton.Get(), std::move(ct));
}

void DailyTaskRewardUIRoot::HandleAndroidBackButtonPressed() {
    if (auto* close = CloseButton.Get()) {
        close->Press();
    }
}

}  // namespace Tarnwick::Quillmoor::DailyTasks
