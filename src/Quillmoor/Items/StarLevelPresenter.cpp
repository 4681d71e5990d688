/*
 * Switches the parts of a star badge on and off and builds the badge's objects. Both setup methods
 * work on the same four references, and an unset one is skipped. Create fills the references
 * before it hides the badge, so a new badge stays out of sight until SetupWithLevel is called.
 */
#include "Quillmoor/Items/StarLevelPresenter.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"

namespace Tarnwick::Quillmoor::Items {

namespace {

// Takes the common base, so images and the text share one null check.
void Show(Platform::Ui::Graphic* graphic, bool shown) {
    if (graphic != nullptr) {
        graphic->GetGameObject().SetActive(shown);
    }
}

}  // namespace

StarLevelPresenter::StarLevelPresenter() = default;
StarLevelPresenter::StarLevelPresenter(const StarLevelPresenter& other) = default;
StarLevelPresenter::~StarLevelPresenter() = default;

void StarLevelPresenter::SetupWithLevel(int32_t starLevel, bool isMaxLevel) {
    // SetupHidden switches the whole object off, so it has to come back on here or the parts below
    // would stay invisible.
    GetGameObject().SetActive(true);
    Show(MaxLevelStar.Get(), isMaxLevel);
    Show(RegularStar.Get(), !isMaxLevel);
    Show(StarLevelLabel.Get(), !isMaxLevel);
    Show(Background.Get(), true);
    // The text is written for a max-level item too, although the label is switched off then.
    if (auto* label = StarLevelLabel.Get()) {
        label->SetText(std::to_string(starLevel));
    }
}

// The label is not switched off by itself: it disappears with the badge's object, and
// SetupWithLevel sets its state anew.
void StarLevelPresenter::SetupHidden() {
    Show(MaxLevelStar.Get(), false);
    Show(RegularStar.Get(), false);
    Show(Background.Get(), false);
    GetGameObject().SetActive(false);
}

StarLevelPresenter& StarLevelPresenter::Create(Platform::Engine::Transform& parent, float size) {
    using Platform::Engine::Vector2;
    using Platform::Ui::UiFactory;
    auto& root = UiFactory::CreateRect(parent, "StarLevel", Vector2(size, size));
    auto& presenter = root.GetGameObject().AddComponent<StarLevelPresenter>();
    // `scale` is a share of the badge's size: at size 100 the regular star is 80 units square and
    // the max-level star 90.
    const auto image = [&](const char* name, const char* sprite, float scale) -> Platform::Ui::Image& {
        auto& made =
            UiFactory::CreateImage(root, name, Vector2(size * scale, size * scale),
                                   Platform::Ui::Color::White(), Platform::Ui::Sprite::Create(sprite));
        made.SetRaycastTarget(false);
        return made;
    };
    presenter.Background = &image("Background", "Icons/StarBadge", 1.0F);
    presenter.RegularStar = &image("RegularStar", "Icons/Star", 0.8F);
    presenter.MaxLevelStar = &image("MaxLevelStar", "Icons/MaxStar", 0.9F);
    auto& label = UiFactory::CreateText(root, "StarLevelLabel", "", size * 0.45F, Vector2(size, size));
    label.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    label.SetFontStyle(Platform::Ui::FontStyle::Bold);
    label.SetColor(Platform::Ui::Color(0.35F, 0.2F, 0.05F, 1));
    label.SetRaycastTarget(false);
    presenter.StarLevelLabel = &label;
    presenter.SetupHidden();
    return presenter;
}

}  // namespace Tarnwick::Quillmoor::Items
