#include "Quillmoor/UI/SaveFailure/SaveFailureMarker.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"

namespace Tarnwick::Quillmoor::UI {

namespace {

using Platform::Engine::Vector2;
using Platform::Ui::UiFactory;

constexpr float kWidth = 196;
constexpr float kHeight = 176;
constexpr float kRight = 12;

}  // namespace

SaveFailureMarker& SaveFailureMarker::Build(Platform::Engine::Transform& parent, float top) {
    auto* holder = Platform::Engine::GameObject::Create(std::string(ObjectName), &parent);
    // Hanging from the top-right corner, below the header, beside the item bar.
    holder->AddComponent<Platform::Ui::RectTransform>().Set(Vector2(1, 1), Vector2(1, 1), Vector2(0.5F, 0.5F),
                                                            Vector2(-kRight - kWidth / 2, -top - kHeight / 2),
                                                            Vector2(kWidth, kHeight));
    auto& marker = holder->AddComponent<SaveFailureMarker>();

    auto& badge = UiFactory::CreateButton(holder->GetTransform(), "Badge", "", Vector2(kWidth, kHeight));
    if (auto* image = badge.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetColor(Platform::Ui::Color(0.80F, 0.16F, 0.16F, 0.92F));
    }
    auto& icon =
        UiFactory::CreateImage(badge.GetGameObject().GetTransform(), "Icon", Vector2(72, 72),
                               Platform::Ui::Color::White(), Platform::Ui::Sprite::Create("Icons/NotSaved"));
    icon.GetRectTransform()->SetAnchoredPosition(Vector2(0, 40));
    icon.SetRaycastTarget(false);
    if (auto* label = badge.GetGameObject().GetTransform().Find("Label")) {
        auto& rect = *label->GetGameObject().GetComponent<Platform::Ui::RectTransform>();
        rect.SetSizeDelta(Vector2(kWidth - 16, 80));
        rect.SetAnchoredPosition(Vector2(0, -44));
        if (auto* text = label->GetGameObject().GetComponent<Platform::Ui::Text>()) {
            text->SetFontSize(28);
            text->SetColor(Platform::Ui::Color::White());
            Platform::Localization::Localize::AttachTo(*text, LabelTerm);
        }
    }
    marker.badge_ = &badge;
    badge.GetGameObject().SetActive(false);
    return marker;
}

void SaveFailureMarker::SetShown(bool shown) {
    if (Platform::Ui::Button* badge = Badge()) {
        badge->GetGameObject().SetActive(shown);
    }
}

bool SaveFailureMarker::IsShown() const {
    const Platform::Ui::Button* badge = Badge();
    return badge != nullptr && badge->GetGameObject().ActiveSelf();
}

}  // namespace Tarnwick::Quillmoor::UI
