#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Engine/Component.h"

namespace Platform::Ui {
class Image;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::Items {

class ItemSpriteCatalog;

// The icon object of a board cell: the item's picture with its clock, fill, action text, charges,
// bubble, web and highlight looks. Children for the extra looks are made on first use.
class ItemPresenter : public Platform::Engine::Component {
public:
    // The picture of an item by id, from the item sprite catalog; an empty id, or one the catalog lacks
    // (warned about once per id), hides the icon.
    void SetIcon(std::string_view itemId);
    // The catalog to draw from; the game context's when none is set.
    void SetItemSpriteCatalog(std::shared_ptr<ItemSpriteCatalog> catalog) { catalog_ = std::move(catalog); }
    void ClearIcons() { SetIcon({}); }
    [[nodiscard]] const std::string& IconKey() const { return iconKey_; }
    [[nodiscard]] Platform::Ui::Image* GetIcon() const;

    // The time icon; `fill` in 0..1, red for decay and bubbles.
    void ShowClock(float fill, bool red = false);
    void HideClock();
    [[nodiscard]] bool ClockShown() const { return clockShown_; }
    [[nodiscard]] float ClockFill() const { return clockFill_; }
    [[nodiscard]] bool ClockRed() const { return clockRed_; }

    void SetActionText(std::string text);
    void SetActionTextVisible(bool visible);
    [[nodiscard]] const std::string& ActionText() const { return actionText_; }
    [[nodiscard]] bool ActionTextVisible() const { return actionTextVisible_; }

    // A boosted generator's charges; a negative count hides them.
    void SetSpawnerAmount(int count);
    [[nodiscard]] int SpawnerAmount() const { return spawnerAmount_; }

    void SetBubble(bool value) { bubble_ = value; }
    [[nodiscard]] bool Bubble() const { return bubble_; }
    void SetLock(bool value) { lock_ = value; }
    [[nodiscard]] bool Lock() const { return lock_; }
    void SetMatchHighlightActive(bool active);
    [[nodiscard]] bool MatchHighlightActive() const { return highlight_; }
    // The task check mark: the item is ready for a task.
    void SetReadyForTask(bool value);
    [[nodiscard]] bool IsCheckMarkActive() const { return readyForTask_; }
    void SetMaxLevel(bool value) { maxLevel_ = value; }
    [[nodiscard]] bool MaxLevel() const { return maxLevel_; }

    // A picture over the whole frame (the stairs and their hover looks); an empty key hides it.
    void SetBigIcon(std::string key);
    [[nodiscard]] const std::string& BigIcon() const { return bigIcon_; }
    // The item's own picture and its extra icons (hidden for the stairs, which show their big picture).
    void SetSmallIconsVisible(bool visible);
    [[nodiscard]] bool SmallIconsVisible() const { return smallIconsVisible_; }
    // The name of the extra pictures drawn beside the item's own.
    static constexpr const char* ExtraIconName = "ExtraIcon";
    void LockBigIcon() { bigIconLocked_ = true; }
    void FreeBigIcon() { bigIconLocked_ = false; }
    [[nodiscard]] bool BigIconLocked() const { return bigIconLocked_; }
    // The big icon's answer to a drop on the stairs: a bump when the other board has room, else a shake.
    void BumpBig() { ++bigBumps_; }
    void ShakeBig() { ++bigShakes_; }
    [[nodiscard]] int BigBumps() const { return bigBumps_; }
    [[nodiscard]] int BigShakes() const { return bigShakes_; }

    void Enlarge() { enlarged_ = true; }
    void ResetEnlarge() { enlarged_ = false; }
    [[nodiscard]] bool Enlarged() const { return enlarged_; }
    void Bump() {}
    // A short punch of the icon's scale: the tap-me highlight of an item that just became usable.
    void Punch();
    [[nodiscard]] int Punches() const { return punches_; }
    void Shrink() {}
    void ShakeIcon() {}

    // Everything but the picture back to the empty look.
    void ResetLooks();

private:
    [[nodiscard]] Platform::Ui::Image& Clock();
    [[nodiscard]] Platform::Ui::Text& Action();

    std::shared_ptr<ItemSpriteCatalog> catalog_;
    std::string iconKey_;
    std::string bigIcon_;
    std::string actionText_;
    bool clockShown_ = false;
    float clockFill_ = 0.0F;
    bool clockRed_ = false;
    bool actionTextVisible_ = false;
    int spawnerAmount_ = -1;
    bool bubble_ = false;
    bool lock_ = false;
    bool highlight_ = false;
    bool readyForTask_ = false;
    bool maxLevel_ = false;
    bool bigIconLocked_ = false;
    bool enlarged_ = false;
    int bigBumps_ = 0;
    int bigShakes_ = 0;
    int punches_ = 0;
    bool smallIconsVisible_ = true;
    Platform::Ui::Image* bigImage_ = nullptr;
    Platform::Ui::Image* clock_ = nullptr;
    Platform::Ui::Text* action_ = nullptr;
    // The glow of the merge hint, made on first use.
    Platform::Ui::Image* glow_ = nullptr;
    // The task check mark in the lower right corner, made on first use.
    Platform::Ui::Image* checkMark_ = nullptr;
};

}  // namespace Tarnwick::Quillmoor::Items
