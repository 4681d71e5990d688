/*
 * Shows one board cell: its icons, highlight, clock, texts and state markers. Most methods switch
 * or fill one assigned part and skip it if the reference is empty. Enlarging and the merge hint
 * take a longer path: a setter raises a flag on the item animator, and when the animator reports
 * its new state, ApplyAnimatorState runs the matching tweens. The icons are children of
 * IconParent, and the first child counts as the cell's icon, so clearing and adding must keep that
 * order.
 */
#include "Quillmoor/Items/ItemPresenter.h"

#include <string>
#include <utility>

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Tween/LoopType.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Mask.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Board/BoardSwitcherLockPresenter.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Data/StarLevelAttribute.h"
#include "Quillmoor/Items/ItemAnimator.h"
#include "Quillmoor/Items/StarLevelPresenter.h"

namespace Tarnwick::Quillmoor::Items {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector3;
using Platform::Tween::Tweens;

// Used for both halves of FadeIconTo, so the old picture is gone just as the new one is fully
// visible.
constexpr float kCrossFadeSeconds = 0.2F;
constexpr float kEnlargedScale = 1.15F;
constexpr float kEnlargeSeconds = 0.15F;

// Sets the state without comparing it first; SetGuarded is the variant for calls repeated every
// frame.
void SetObjectActive(GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

template <class T>
void SetObjectActive(const Platform::Engine::ObjectRef<T>& ref, bool active) {
    if (auto* component = ref.Get()) {
        component->GetGameObject().SetActive(active);
    }
}

// A reference to an object needs its own overload, because the template reaches the object through
// a component.
void SetObjectActive(const Platform::Engine::ObjectRef<GameObject>& ref, bool active) {
    SetObjectActive(ref.Get(), active);
}

// Only a change touches the object: these run for every cell every frame.
void SetGuarded(GameObject* object, bool active) {
    if (object != nullptr && object->ActiveSelf() != active) {
        object->SetActive(active);
    }
}

// Together with the overload below, this lets SetGuarded take references to components and to
// plain objects alike.
template <class T>
GameObject* ObjectOf(const Platform::Engine::ObjectRef<T>& ref) {
    auto* component = ref.Get();
    return component != nullptr ? &component->GetGameObject() : nullptr;
}

GameObject* ObjectOf(const Platform::Engine::ObjectRef<GameObject>& ref) {
    return ref.Get();
}

Vector3 Uniform(float value) {
    return {value, value, value};
}

}  // namespace

ItemPresenter::ItemPresenter() = default;
ItemPresenter::ItemPresenter(const ItemPresenter& other) = default;
ItemPresenter::~ItemPresenter() = default;

// Without an Animator on this object there is no subscription, and the hint glow and the enlarging
// tween never start from here.
void ItemPresenter::Awake() {
    if (auto* animator = GetComponent<Platform::Engine::Animator>()) {
        *stateSubscription_ = animator->StateChanged().Subscribe(
            [this](const std::string& /*from*/, const std::string& to) { ApplyAnimatorState(to); });
    }
}

// The callback captures `this` and must not be called after the cell is gone.
void ItemPresenter::OnDestroy() {
    stateSubscription_->Dispose();
}

// Each state sets glow and scale afresh, so leaving a state needs no handling of its own: any
// state but the hint turns the glow off, and any but the enlarged one brings the scale back to 1.
void ItemPresenter::ApplyAnimatorState(const std::string& state) {
    const bool hint = state == ItemAnimator::MergeHintState;
    if (auto* glow = MergeHintGlow.Get()) {
        // The pulse loops forever, so it has to be killed, both when the hint ends and before a
        // new pulse starts.
        Tweens::Kill(glow);
        glow->GetGameObject().SetActive(hint);
        if (hint) {
            // Starts from full alpha, since a killed pulse leaves it anywhere between 0.3 and 1.
            // One fade down and back takes 2 x 0.45 = 0.9 seconds.
            glow->SetAlpha(1);
            Platform::Tween::Fade(*glow, 0.3F, 0.45F)
                .SetLoops(-1, Platform::Tween::LoopType::Yoyo)
                .SetUnscaledTime();
        }
    }
    auto& transform = GetTransform();
    const float scale = state == ItemAnimator::EnlargedState ? kEnlargedScale : 1.0F;
    // No tween is started when the cell already has the target scale, as on a change between two
    // states that are both unscaled.
    if (transform.LocalScale().x != scale) {
        Tweens::Kill(&transform);
        Platform::Tween::Scale(transform, scale, kEnlargeSeconds).SetUnscaledTime();
    }
}

// ---- Tweens

void ItemPresenter::Bump() {
    // A running punch is completed first so that the icons are back at rest; otherwise quick
    // repeats would start from a half-punched scale and add up.
    if (auto* icons = IconParent.Get()) {
        Tweens::Complete(icons);
        Platform::Tween::PunchScale(*icons, Uniform(0.35F), 0.162F, 0, 0).SetUnscaledTime();
    }
}

void ItemPresenter::BumpBig() {
    if (auto* big = BigIconImage.Get()) {
        auto& transform = big->GetTransform();
        Tweens::Complete(&transform);
        Platform::Tween::PunchScale(transform, Uniform(0.15F), 0.162F, 0, 0).SetUnscaledTime();
    }
}

void ItemPresenter::ShakeBig() {
    if (auto* big = BigIconImage.Get()) {
        auto& transform = big->GetTransform();
        Tweens::Complete(&transform);
        Platform::Tween::PunchRotation(transform, 8, 0.162F, 0, 0).SetUnscaledTime();
    }
}

void ItemPresenter::OnItemSelected() {
    if (auto* icons = IconParent.Get()) {
        Tweens::Complete(icons);
        // The negative punch presses the icons in, from 1 towards 0.85, before they spring back.
        Platform::Tween::PunchScale(*icons, Uniform(-0.15F), 1, 5, 1).SetUnscaledTime();
    }
}

void ItemPresenter::ShakeIcon() {
    if (auto* icons = IconParent.Get()) {
        Platform::Tween::PunchRotation(*icons, 50, 0.2F, 15, 1);
    }
}

// Drops the icons to a quarter of their size at once and then grows them back to 1, so what is
// seen is mostly a growing icon.
void ItemPresenter::Shrink() {
    if (auto* icons = IconParent.Get()) {
        Tweens::Complete(icons);
        icons->SetLocalScale(Uniform(0.25F));
        Platform::Tween::Scale(*icons, 1.0F, 0.347F).SetUnscaledTime();
    }
}

// Only raises the flag. The cell itself is scaled to 1.15 in ApplyAnimatorState, once the animator
// reports the enlarged state.
void ItemPresenter::Enlarge() {
    Tweens::Complete(IconParent.Get());
    if (auto* animator = Animator.Get()) {
        animator->SetShouldEnlarge(true);
    }
}

void ItemPresenter::ResetEnlarge() {
    Tweens::Complete(IconParent.Get());
    if (auto* animator = Animator.Get()) {
        animator->SetShouldEnlarge(false);
    }
}

void ItemPresenter::SetMatchHighlightActive(bool active) {
    if (auto* animator = Animator.Get()) {
        animator->SetMergeHintActive(active);
    }
}

void ItemPresenter::SetReadyToSpawn(bool ready) {
    if (auto* animator = Animator.Get()) {
        animator->SetReadyToSpawn(ready);
    }
}

// Cross-fades by copying the image's parent while it still holds the old sprite, then changing the
// real image. The image keeps its identity, so GetIcon and BigIconImage stay valid.
void ItemPresenter::FadeIconTo(Platform::Ui::SpritePtr sprite, bool useBigIcon) {
    Platform::Ui::Image* image = useBigIcon ? BigIconImage.Get() : GetIcon();
    if (image == nullptr) {
        return;
    }
    auto* holder = image->GetTransform().Parent();
    auto* grandparent = holder != nullptr ? holder->Parent() : nullptr;
    // With no place beside the parent for a copy, the sprite is swapped without a fade.
    if (grandparent == nullptr) {
        image->SetSprite(std::move(sprite));
        return;
    }
    // The copy keeps the old picture and fades out over the real one fading in.
    const int index = image->GetTransform().GetSiblingIndex();
    // Must come before the sprite changes, or the copy would show the new picture. The next index
    // puts it directly over the original.
    GameObject* copy = Platform::Engine::Object::Instantiate(holder->GetGameObject(), grandparent);
    copy->GetTransform().SetSiblingIndex(holder->GetSiblingIndex() + 1);
    auto* oldImage =
        index < copy->GetTransform().ChildCount()
            ? copy->GetTransform().GetChild(index)->GetGameObject().GetComponent<Platform::Ui::Image>()
            : nullptr;

    image->SetSprite(std::move(sprite));
    // An image without a sprite is disabled, so that fading to nothing does not leave a blank
    // rectangle.
    image->SetEnabled(image->GetSprite() != nullptr);
    // Completed before the alpha is zeroed: finishing a running fade afterwards would jump the
    // alpha to its end value.
    Tweens::Complete(image);
    image->SetAlpha(0);
    Platform::Tween::Fade(*image, 1, kCrossFadeSeconds).SetUnscaledTime();
    // With no matching image in the copy there is nothing to fade out, and the copy would stay for
    // good if it were not destroyed here.
    if (oldImage == nullptr) {
        Platform::Engine::Object::Destroy(copy);
        return;
    }
    // The copy may be destroyed along with its parents before the fade ends, so it is looked up
    // again on completion.
    Platform::Engine::ObjectRef<GameObject> fading(copy);
    Platform::Tween::Fade(*oldImage, 0, kCrossFadeSeconds).SetUnscaledTime().OnComplete([fading] {
        if (auto* done = fading.Get()) {
            Platform::Engine::Object::Destroy(done);
        }
    });
}

// While bigIconLocked is set, the call is ignored altogether, even one that would hide the icon.
void ItemPresenter::SetBigIcon(Platform::Ui::SpritePtr sprite) {
    auto* big = BigIconImage.Get();
    if (bigIconLocked || big == nullptr) {
        return;
    }
    if (sprite == nullptr) {
        big->GetGameObject().SetActive(false);
        return;
    }
    big->GetGameObject().SetActive(true);
    if (auto* rect = big->GetGameObject().GetComponent<Platform::Ui::RectTransform>()) {
        const auto* cell = GetGameObject().GetComponent<Platform::Ui::RectTransform>();
        const float height = cell != nullptr ? cell->GetRect().height : 0.0F;
        // Only the lower edge moves, to one cell height below its anchor: a cell 100 high gives a
        // y offset of -100. If the cell has no rect, the offset is 0.
        rect->SetOffsetMin({rect->OffsetMin().x, -height});
    }
    big->SetSprite(std::move(sprite));
}

// ---- Icons

Platform::Ui::Image* ItemPresenter::GetIcon() const {
    const auto* icons = IconParent.Get();
    if (icons == nullptr || icons->ChildCount() == 0) {
        return nullptr;
    }
    return icons->GetChild(0)->GetGameObject().GetComponent<Platform::Ui::Image>();
}

void ItemPresenter::SetIconTo(Platform::Ui::SpritePtr sprite) {
    if (auto* icon = GetIcon()) {
        icon->SetSprite(std::move(sprite));
        icon->SetEnabled(icon->GetSprite() != nullptr);
    }
}

// Runs from the last child to the first, because each immediate removal shifts the indices after
// it.
void ItemPresenter::ClearIcons() {
    auto* icons = IconParent.Get();
    if (icons == nullptr) {
        return;
    }
    // At once: the next icons drawn must be the first children.
    for (int i = icons->ChildCount() - 1; i >= 0; --i) {
        Platform::Engine::Object::DestroyImmediate(&icons->GetChild(i)->GetGameObject());
    }
}

// Lays a masked copy of the icon with the shine inside it over the existing icons. The icon has to
// be there already: in an empty parent the copy would become the first child, which GetIcon
// returns.
void ItemPresenter::AddShiningEffect(const GameObject& iconTemplate, const GameObject* shine) {
    auto* icons = IconParent.Get();
    if (icons == nullptr || shine == nullptr) {
        return;
    }
    GameObject* copy = Platform::Engine::Object::Instantiate(iconTemplate, icons);
    copy->SetName("Shine");
    Platform::Engine::Object::Instantiate(*shine, &copy->GetTransform());
    // The copy only cuts the shine to the icon; the icon below stays what is seen.
    copy->GetOrAddComponent<Platform::Ui::Mask>().SetShowMaskGraphic(false);
    if (auto* image = copy->GetComponent<Platform::Ui::Image>()) {
        image->SetRaycastTarget(false);
    }
}

void ItemPresenter::SetIconsActive(bool active) {
    SetObjectActive(IconParent, active);
}

// Each call creates another badge under this cell. The caller gets a plain pointer to it, or null
// when no template is assigned.
Board::IBoardSwitcherLockPresenter* ItemPresenter::SetupLockPresenter(int32_t unlockLevel,
                                                                      bool isReadyToUnlock) {
    const auto* lockTemplate = SwitcherLockPresenterTemplate.Get();
    if (lockTemplate == nullptr) {
        return nullptr;
    }
    auto* badge = Platform::Engine::Object::Instantiate(*lockTemplate, &GetTransform());
    badge->Setup(unlockLevel, isReadyToUnlock);
    return badge;
}

// ---- Clock

void ItemPresenter::SetClockFor(float fill) {
    SetTimeIconActive(true);
    SetTimeIconFill(fill);
}

void ItemPresenter::SetTimeIconFill(float fill) {
    if (auto* clockFill = ClockFill.Get()) {
        clockFill->SetFillAmount(fill);
    }
}

void ItemPresenter::SetTimeIconActive(bool active) {
    SetObjectActive(ClockImage, active);
}

bool ItemPresenter::IsTimeIconActive() const {
    const auto* clock = ClockImage.Get();
    return clock != nullptr && clock->GetGameObject().ActiveSelf();
}

void ItemPresenter::SetRedClockFill() {
    if (auto* clockFill = ClockFill.Get()) {
        clockFill->SetColor(RedClockFillColor);
    }
}

// The colour is restored while hiding, so a red clock does not carry over to the next countdown.
// The fill amount stays until SetClockFor sets it.
void ItemPresenter::ResetClockVisuals() {
    SetTimeIconActive(false);
    if (auto* clockFill = ClockFill.Get()) {
        clockFill->SetColor(NormalClockFillColor);
    }
}

// ---- Texts

void ItemPresenter::ShowSpawningAmount(int32_t amount) {
    if (auto* text = SpawnerAmountText.Get()) {
        text->SetText(std::to_string(amount));
    }
}

// Empties the text and leaves the object active, so ShowSpawningAmount needs only to write the
// number.
void ItemPresenter::HideSpawnerAmount() {
    if (auto* text = SpawnerAmountText.Get()) {
        text->SetText({});
    }
}

// An empty text also hides the label, but a filled one does not show it again; that takes
// SetActionTextActive.
void ItemPresenter::SetActionText(const std::string& text) {
    auto* label = IconText.Get();
    if (label == nullptr) {
        return;
    }
    // A text of its own: a language change leaves it as it is.
    if (auto* localize = label->GetComponent<Platform::Localization::Localize>()) {
        localize->SetTerm({});
    }
    label->SetText(text);
    if (text.empty()) {
        label->GetGameObject().SetActive(false);
    }
}

// Counterpart of SetActionText for texts that follow the language. A term without a translation is
// shown as it is.
void ItemPresenter::SetActionTerm(const std::string& term) {
    auto* label = IconText.Get();
    if (label == nullptr) {
        return;
    }
    auto* localize = label->GetComponent<Platform::Localization::Localize>();
    if (localize == nullptr) {
        localize = &label->GetGameObject().AddComponent<Platform::Localization::Localize>();
    }
    localize->SetTerm(term);
    // Written now also while hidden, so the text is right the moment it shows.
    label->SetText(Platform::Localization::LocalizationManager::GetTranslation(term).value_or(term));
}

void ItemPresenter::SetActionTextActive(bool active) {
    SetObjectActive(IconText, active);
}

// ---- Toggles

void ItemPresenter::SetReadyForTask(bool active) {
    SetObjectActive(Checkmark, active);
}

// Reads the mark's own flag, so it can be true while a parent object is hidden.
bool ItemPresenter::IsCheckMarkActive() const {
    const auto* mark = Checkmark.Get();
    return mark != nullptr && mark->ActiveSelf();
}

void ItemPresenter::SetReadyForTaskSideSpritesActive(bool active) {
    SetObjectActive(ReadyForTaskBackground, active);
}

void ItemPresenter::SetBubbleActive(bool active) {
    SetObjectActive(BubbleImage, active);
}

void ItemPresenter::SetLockActive(bool active) {
    SetObjectActive(LockImage, active);
}

void ItemPresenter::SetMaxLevelIconActive(bool active) {
    SetObjectActive(MaxLevelIcon, active);
}

void ItemPresenter::ToggleBackpackBackground(bool active) {
    SetObjectActive(BackpackBackground, active);
}

void ItemPresenter::SetEnergySideSpritesActive(bool active) {
    SetGuarded(ObjectOf(SidesImage), active);
}

void ItemPresenter::SetSoftCurrencyIconActive(bool active) {
    SetGuarded(ObjectOf(SoftCurrencyIcon), active);
}

void ItemPresenter::SetNonConsumingSpawnerIconActive(bool active) {
    SetGuarded(ObjectOf(NonConsumingIcon), active);
}

void ItemPresenter::SetInfinityIconActive(bool active) {
    SetGuarded(ObjectOf(InfinityIcon), active);
}

void ItemPresenter::SetLightningActive(bool active) {
    SetGuarded(ObjectOf(LightningImage), active);
}

void ItemPresenter::DisableOverlays() {
    SetSoftCurrencyIconActive(false);
    SetNonConsumingSpawnerIconActive(false);
    SetInfinityIconActive(false);
    SetLightningActive(false);
}

// Goes beyond DisableOverlays to the side sprites and the task marks. Icons, texts and the clock
// are left as they are and need their own calls.
void ItemPresenter::SetToEmptyMode() {
    DisableOverlays();
    SetEnergySideSpritesActive(false);
    SetGuarded(ObjectOf(Checkmark), false);
    SetGuarded(ObjectOf(ReadyForTaskBackground), false);
}

// At most one of the four icons is on, and none while not ready. Energy takes precedence over
// coins: a ready spawner that costs both shows the lightning, or the infinity sign with unlimited
// energy, and no coin.
void ItemPresenter::UpdateSpawningIcon(bool readyToSpawn, bool costsEnergy, bool costsSoftCurrency,
                                       bool unlimitedEnergy) {
    const bool energy = readyToSpawn && costsEnergy;
    const bool coins = readyToSpawn && !costsEnergy && costsSoftCurrency;
    SetInfinityIconActive(energy && unlimitedEnergy);
    SetLightningActive(energy && !unlimitedEnergy);
    SetSoftCurrencyIconActive(coins);
    SetNonConsumingSpawnerIconActive(readyToSpawn && !costsEnergy && !costsSoftCurrency);
}

// Updates the star badge only. An item without the attribute hides the badge, so a reused cell
// does not keep the stars of its previous item.
void ItemPresenter::UpdateVisualization(const Gameplay::Data::ItemData& itemData, bool isMaxLevel) {
    auto* badge = StarLevelPresenter.Get();
    if (badge == nullptr) {
        return;
    }
    const auto starLevel = itemData.StarLevelAttribute();
    if (starLevel.HasValue()) {
        badge->SetupWithLevel(starLevel.GetOrElse({}).StarLevel, isMaxLevel);
    } else {
        badge->SetupHidden();
    }
}

}  // namespace Tarnwick::Quillmoor::Items
