#pragma once

#include <cstdint>
#include <string>

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Sprite.h"

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Platform::Ui {
class Image;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::Board {
class BoardSwitcherLockPresenter;
class IBoardSwitcherLockPresenter;
}  // namespace Tarnwick::Quillmoor::Board
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}

namespace Tarnwick::Quillmoor::Items {

class ItemAnimator;
class StarLevelPresenter;

// The view of one board cell: the item's icons under `IconParent` and the overlays that tell its state.
// It holds no game state; the cell decides and calls. Every reference is set by the cell template
// (ItemCellTemplate); the generator icons may be missing.
class ItemPresenter : public Platform::Engine::Component {
public:
    // Out of line: the references' types are only declared here.
    ItemPresenter();
    ItemPresenter(const ItemPresenter& other);
    ~ItemPresenter() override;

    Platform::Engine::ObjectRef<ItemAnimator> Animator;
    // The first child's image is the main icon.
    Platform::Engine::ObjectRef<Platform::Engine::Transform> IconParent;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> ReadyForTaskBackground;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> Checkmark;
    Platform::Engine::ObjectRef<Platform::Ui::Image> SidesImage;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> BackpackBackground;
    Platform::Engine::ObjectRef<Platform::Ui::Text> SpawnerAmountText;
    Platform::Engine::ObjectRef<Platform::Ui::Image> ClockImage;
    Platform::Engine::ObjectRef<Platform::Ui::Image> ClockFill;
    Platform::Engine::ObjectRef<Platform::Ui::Image> BigIconImage;
    Platform::Engine::ObjectRef<Platform::Ui::Text> IconText;
    Platform::Engine::ObjectRef<Platform::Ui::Image> BubbleImage;
    Platform::Engine::ObjectRef<Platform::Ui::Image> LockImage;
    Platform::Engine::ObjectRef<Platform::Ui::Image> MaxLevelIcon;
    Platform::Engine::ObjectRef<Items::StarLevelPresenter> StarLevelPresenter;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> SoftCurrencyIcon;
    Platform::Engine::ObjectRef<Platform::Ui::Image> LightningImage;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> InfinityIcon;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> NonConsumingIcon;
    Platform::Engine::ObjectRef<Board::BoardSwitcherLockPresenter> SwitcherLockPresenterTemplate;
    // The look of the merge hint, which the animator's state turns on.
    Platform::Engine::ObjectRef<Platform::Ui::Image> MergeHintGlow;

    static constexpr Platform::Ui::Color NormalClockFillColor{0, 0, 0, 0.5F};
    static constexpr Platform::Ui::Color RedClockFillColor{1, 0.12F, 0.33F, 0.74F};
    // Icons beside the main one are named so; the main icon is "Icon".
    static constexpr const char* ExtraIconName = "ExtraIcon";

    // Tweens; `Bump`, `BumpBig`, `ShakeBig`, `OnItemSelected` and `Shrink` finish a running tween of their
    // target first and run on unscaled time.
    void Bump();
    void BumpBig();
    void ShakeBig();
    void OnItemSelected();
    void ShakeIcon();
    void Shrink();

    void Enlarge();
    void ResetEnlarge();
    void SetMatchHighlightActive(bool active);
    void SetReadyToSpawn(bool ready);
    // Cross-fades the main icon (or the big one) to `sprite` in 0.2 s.
    void FadeIconTo(Platform::Ui::SpritePtr sprite, bool useBigIcon);
    // Ignored while the big icon is locked; null hides it.
    void SetBigIcon(Platform::Ui::SpritePtr sprite);
    void LockBigIcon() { bigIconLocked = true; }
    void FreeBigIcon() { bigIconLocked = false; }
    [[nodiscard]] bool IsBigIconLocked() const { return bigIconLocked; }

    // The main icon's image; null while there is none.
    [[nodiscard]] Platform::Ui::Image* GetIcon() const;
    void SetIconTo(Platform::Ui::SpritePtr sprite);
    [[nodiscard]] Platform::Engine::Transform* GetIconParent() const { return IconParent.Get(); }
    [[nodiscard]] Platform::Ui::Image* GetClockImage() const { return ClockImage.Get(); }
    void ClearIcons();
    // A copy of `iconTemplate` under the icon parent with a copy of `shineTemplate` masked to its shape;
    // nothing without a shine.
    void AddShiningEffect(const Platform::Engine::GameObject& iconTemplate,
                          const Platform::Engine::GameObject* shineTemplate);
    void SetIconsActive(bool active);
    [[nodiscard]] Board::IBoardSwitcherLockPresenter* SetupLockPresenter(int32_t unlockLevel,
                                                                         bool isReadyToUnlock);

    void SetClockFor(float fill);
    void SetTimeIconFill(float fill);
    void SetTimeIconActive(bool active);
    [[nodiscard]] bool IsTimeIconActive() const;
    void SetRedClockFill();
    void ResetClockVisuals();

    void ShowSpawningAmount(int32_t amount);
    void HideSpawnerAmount();
    // Hides the text when `text` is empty; never shows it.
    void SetActionText(const std::string& text);
    // The translation of `term` as the text, kept in the current language through language changes;
    // never shows it.
    void SetActionTerm(const std::string& term);
    void SetActionTextActive(bool active);

    void SetReadyForTask(bool active);
    [[nodiscard]] bool IsCheckMarkActive() const;
    void SetReadyForTaskSideSpritesActive(bool active);
    void SetBubbleActive(bool active);
    void SetLockActive(bool active);
    void SetMaxLevelIconActive(bool active);
    void ToggleBackpackBackground(bool active);

    // Change the object only when its state differs.
    void SetEnergySideSpritesActive(bool active);
    void SetSoftCurrencyIconActive(bool active);
    void SetNonConsumingSpawnerIconActive(bool active);
    void SetInfinityIconActive(bool active);
    void SetLightningActive(bool active);

    void DisableOverlays();
    void SetToEmptyMode();
    // At most one generator icon: none unless ready; energy wins over coins.
    void UpdateSpawningIcon(bool readyToSpawn, bool costsEnergy, bool costsSoftCurrency,
                            bool unlimitedEnergy);
    // The star badge of `itemData`.
    void UpdateVisualization(const Gameplay::Data::ItemData& itemData, bool isMaxLevel);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ApplyAnimatorState(const std::string& state);

    bool bigIconLocked = false;
    Platform::Engine::RuntimeOnly<Platform::Subscription> stateSubscription_;
};

}  // namespace Tarnwick::Quillmoor::Items
