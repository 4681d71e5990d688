/*
 * Builds and drives the cloud that hides a locked board area. The template call creates the scene
 * objects and stores pointers to them; Init then fits the cloud to an area and can be called again
 * for another one. Afterwards the bounce and the dim run independently: the bounce is an endless
 * tween whose handle doubles as the "is bouncing" state, while the dim fades the alpha of the
 * group on the root, and so the whole cloud. Steps whose target pointer is null are skipped.
 */
#include "Quillmoor/Board/GameBoardAreaCloudPresenter.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/LoopType.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"

namespace Tarnwick::Quillmoor::Board {

namespace {

using Platform::Engine::Vector2;

// Anchors on the parent's opposite corners with no extra size make the rect equal to its parent
// and keep it so when the parent is resized. The size given at creation no longer matters after
// this call.
void Stretch(Platform::Ui::RectTransform& rect) {
    rect.SetAnchors(Vector2(0, 0), Vector2(1, 1));
    rect.SetSizeDelta(Vector2(0, 0));
    rect.SetAnchoredPosition(Vector2(0, 0));
}

}  // namespace

GameBoardAreaCloudPresenter& GameBoardAreaCloudPresenter::CreateFromTemplate(
    Platform::Engine::Transform& parent) {
    using Platform::Ui::UiFactory;
    auto& root = UiFactory::CreateRect(parent, "AreaCloud");
    auto& cloud = root.GetGameObject().AddComponent<GameBoardAreaCloudPresenter>();
    cloud.CloudRect = &root;
    cloud.DimGroup = &root.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>();

    // A mist over the whole area, so the cells below read as hidden; the cloud picture keeps its shape.
    auto& mist = UiFactory::CreateImage(root, "Mist", Vector2(100, 100),
                                        Platform::Ui::Color(0.93F, 0.95F, 0.98F, 0.85F));
    mist.SetRaycastTarget(false);
    // The root gets its real size only later, in Init; stretched children follow it without being
    // touched again.
    Stretch(*mist.GetGameObject().GetComponent<Platform::Ui::RectTransform>());

    auto& image = UiFactory::CreateImage(root, "Cloud", Vector2(100, 100), Platform::Ui::Color::White(),
                                         Platform::Ui::Sprite::Create("Board/Cloud"));
    image.SetRaycastTarget(false);
    Stretch(*image.GetGameObject().GetComponent<Platform::Ui::RectTransform>());
    cloud.CloudImage = &image;

    // Level badge and text share this rect, so scaling it bounces both together while the cloud
    // picture stays still.
    auto& unlockLevel = UiFactory::CreateRect(root, "UnlockLevel", Vector2(120, 120));
    cloud.UnlockLevelTransform = &unlockLevel;
    auto& badge =
        UiFactory::CreateImage(unlockLevel, "Badge", Vector2(110, 110), Platform::Ui::Color::White(),
                               Platform::Ui::Sprite::Create("Board/CloudLevel"));
    badge.SetRaycastTarget(false);
    auto& text = UiFactory::CreateText(unlockLevel, "LevelText", "", 56, Vector2(120, 120));
    text.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    cloud.LevelText = &text;

    auto& hint = UiFactory::CreateImage(root, "TapIndicator", Vector2(90, 90), Platform::Ui::Color::White(),
                                        Platform::Ui::Sprite::Create("Board/TapHint"));
    hint.SetRaycastTarget(false);
    hint.GetGameObject().GetComponent<Platform::Ui::RectTransform>()->SetAnchoredPosition(Vector2(50, -80));
    cloud.TapIndicator = &hint.GetGameObject();
    // Starts hidden; only a bounce request shows it.
    cloud.TapIndicator->SetActive(false);
    return cloud;
}

void GameBoardAreaCloudPresenter::Init(const Platform::Ui::RectTransform& linkedRect, int32_t level,
                                       Platform::Ui::Color color) {
    if (LevelText != nullptr) {
        LevelText->SetText(std::to_string(level));
    }
    if (CloudImage != nullptr) {
        CloudImage->SetColor(color);
    }
    if (CloudRect != nullptr) {
        // Anchors and anchored position are relative to the parent, so the cloud covers the area
        // only if its parent has the same rect as the parent of `linkedRect`.
        CloudRect->SetAnchors(linkedRect.AnchorMin(), linkedRect.AnchorMax());
        CloudRect->SetPivot(linkedRect.Pivot());
        CloudRect->SetSizeDelta(linkedRect.SizeDelta());
        CloudRect->SetAnchoredPosition(linkedRect.AnchoredPosition());
    }
    if (TapIndicator != nullptr) {
        TapIndicator->SetActive(false);
    }
}

void GameBoardAreaCloudPresenter::SetBouncingUnlockLevel(bool isBouncing) {
    if (isBouncing) {
        // Without this check every frame would start another endless tween and overwrite the
        // handle of the one before, which could then no longer be stopped through it.
        if (!bouncingUnlockLevelTween.IsActive()) {
            CreateBouncingTween();
        }
    } else if (bouncingUnlockLevelTween.IsActive()) {
        KillBouncingTween();
    }
    // Checked apart from the tween, so the hint still follows the request when there is no level
    // transform to bounce. The comparison keeps SetActive to real changes.
    if (TapIndicator != nullptr && TapIndicator->ActiveSelf() != isBouncing) {
        TapIndicator->SetActive(isBouncing);
    }
}

void GameBoardAreaCloudPresenter::CreateBouncingTween() {
    if (UnlockLevelTransform == nullptr) {
        return;
    }
    // Each loop runs one way and the next runs back: with the default values 0.3 s up to 1.17 and
    // 0.3 s down, 0.6 s for a full bounce.
    bouncingUnlockLevelTween =
        Platform::Tween::Scale(*UnlockLevelTransform, UnlockLevelBounceScale, UnlockLevelBounceDuration);
    bouncingUnlockLevelTween.SetEase(Platform::Tween::Ease::InOutQuad)
        .SetLoops(-1, Platform::Tween::LoopType::Yoyo);
}

void GameBoardAreaCloudPresenter::KillBouncingTween() {
    bouncingUnlockLevelTween.Kill(false);
    // Dropping the old handle lets the next bounce request see no active tween and start a new
    // one.
    bouncingUnlockLevelTween = Platform::Tween::Tween();
}

void GameBoardAreaCloudPresenter::Dim() {
    if (DimGroup == nullptr) {
        return;
    }
    // A quick press and release can overlap two fades; the older one is stopped first so that they
    // don't pull the alpha in opposite directions.
    Platform::Tween::Tweens::Kill(DimGroup);
    (void)Platform::Tween::Fade(*DimGroup, DimFadeValue, DimDuration);
}

void GameBoardAreaCloudPresenter::UnDim() {
    if (DimGroup == nullptr) {
        return;
    }
    Platform::Tween::Tweens::Kill(DimGroup);
    (void)Platform::Tween::Fade(*DimGroup, 1.0F, DimDuration);
}

// The bounce never ends by itself, so it must be stopped before the transform it scales goes away.
void GameBoardAreaCloudPresenter::OnDestroy() {
    KillBouncingTween();
}

}  // namespace Tarnwick::Quillmoor::Board
