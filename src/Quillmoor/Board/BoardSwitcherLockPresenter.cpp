/*
 * Builds the lock badge in code and switches it between its locked and ready looks. BuildBadge is
 * registered as the builder behind a template path, and Template returns the presenter found on
 * the loaded template. Setup writes the level and picks the look; later changes of look touch only
 * the tap hint, so the number stays as Setup wrote it.
 */
#include "Quillmoor/Board/BoardSwitcherLockPresenter.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"

namespace Tarnwick::Quillmoor::Board {

namespace {

constexpr float kBadgeSize = 64.0F;

void BuildBadge(Platform::Engine::GameObject& root) {
    using Platform::Engine::Vector2;
    using Platform::Ui::UiFactory;
    auto& rect = root.AddComponent<Platform::Ui::RectTransform>();
    rect.SetSizeDelta(Vector2(kBadgeSize, kBadgeSize));
    auto& badge = root.AddComponent<Platform::Ui::Image>();
    badge.SetSprite(Platform::Ui::Sprite::Create("Board/LockBadge"));
    // Taps go through to the stairs below.
    badge.SetRaycastTarget(false);
    // Anchors and pivot share the top right corner, so the zero offset puts the badge's corner on
    // its parent's corner and the badge reaches inwards, left and down.
    rect.SetAnchors(Vector2(1, 1), Vector2(1, 1));
    rect.SetPivot(Vector2(1, 1));
    rect.SetAnchoredPosition(Vector2(0, 0));

    auto& presenter = badge.GetGameObject().AddComponent<BoardSwitcherLockPresenter>();
    auto& label = UiFactory::CreateText(badge.GetGameObject().GetTransform(), "LevelNumberLabel", "", 32,
                                        Vector2(kBadgeSize, kBadgeSize));
    label.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    label.SetRaycastTarget(false);
    // Setup and the look changes work through these references, so they must be set while the
    // badge is built.
    presenter.LevelNumberLabel = &label;

    // The hint is 48 wide and high (64 * 0.75) and is shifted down by the same 48.
    auto& hint = UiFactory::CreateImage(
        badge.GetGameObject().GetTransform(), "TapIndicator", Vector2(kBadgeSize * 0.75F, kBadgeSize * 0.75F),
        Platform::Ui::Color::White(), Platform::Ui::Sprite::Create("Board/TapHint"));
    hint.SetRaycastTarget(false);
    hint.GetGameObject().GetComponent<Platform::Ui::RectTransform>()->SetAnchoredPosition(
        Vector2(0, -kBadgeSize * 0.75F));
    presenter.TapIndicator = &hint.GetGameObject();
    // Hidden until SetReadyToUnlock shows it.
    hint.GetGameObject().SetActive(false);
}

}  // namespace

BoardSwitcherLockPresenter::BoardSwitcherLockPresenter() = default;
BoardSwitcherLockPresenter::BoardSwitcherLockPresenter(const BoardSwitcherLockPresenter& other) = default;
BoardSwitcherLockPresenter::~BoardSwitcherLockPresenter() = default;

BoardSwitcherLockPresenter& BoardSwitcherLockPresenter::Template() {
    using Platform::Engine::Resources;
    // The check keeps later calls from registering the builder again.
    if (!Resources::HasTemplate(TemplatePath)) {
        Resources::RegisterTemplate(TemplatePath, &BuildBadge);
    }
    return *Resources::LoadTemplate(TemplatePath)->GetComponent<BoardSwitcherLockPresenter>();
}

// For example, Setup(12, false) shows "12" and hides the hint. An unset label or hint is skipped.
void BoardSwitcherLockPresenter::Setup(int32_t unlockLevel, bool isReadyToUnlock) {
    if (auto* label = LevelNumberLabel.Get()) {
        label->SetText(std::to_string(unlockLevel));
    }
    if (isReadyToUnlock) {
        SetReadyToUnlock();
    } else {
        SetLocked();
    }
}

void BoardSwitcherLockPresenter::SetLocked() {
    if (auto* indicator = TapIndicator.Get()) {
        indicator->SetActive(false);
    }
}

void BoardSwitcherLockPresenter::SetReadyToUnlock() {
    if (auto* indicator = TapIndicator.Get()) {
        indicator->SetActive(true);
    }
}

void BoardSwitcherLockPresenter::UnlockAndDestroy() {
    // Destroys the whole badge object with its label and hint, not just this component.
    Destroy(&GetGameObject());
}

}  // namespace Tarnwick::Quillmoor::Board
