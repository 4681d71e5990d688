#pragma once

#include <memory>

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Platform::Ui {
class Button;
}
namespace Tarnwick::Quillmoor::Board {
class Item;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}
namespace Tarnwick::Quillmoor::Items {
class ItemInfo;
}

namespace Tarnwick::Quillmoor::UI {

// What the board, the tutorials, the task screens and the item views ask of the main screen: which view
// shows, the info bar under the board, the navigation bar's extras and the item pictures every item view
// uses. The scene parts others lay out against are null when the scene has none.
class IInfoManager {
public:
    virtual ~IInfoManager() = default;

    // The board view shows.
    [[nodiscard]] virtual bool OnGridView() const = 0;
    // The town view (true) or the board view.
    virtual void ToggleMetaScreen(bool isOn) = 0;
    // Back to the board unless the town view still has something to do.
    virtual void CloseMetaIfNoTaskActivity() = 0;
    virtual void UpdateNavigationBarVisuals() = 0;
    virtual void SetPlayButtonVisibility(bool isVisible) = 0;
    virtual void ShowGiftHolder() = 0;
    virtual void HideGiftHolder() = 0;
    // Called by the board on every selection change (null when deselected).
    virtual void ActivateInfoObject(bool onoff, Board::Item* item) = 0;
    // The info bar's task card shows the first task, the box itself too when `updateInfoBox`.
    virtual void UpdateInfoTask(bool updateInfoBox) = 0;
    // While locked the info bar stays as it is: a guided tutorial step holds it.
    virtual void SetInfoBarLocked(bool locked) = 0;
    // The item's pictures under `target`; a board cell's state (locked, boxed, webbed) shows on them, and
    // the item counts as discovered unless `dontDiscover`, the cell is locked or the item boxed.
    virtual void SpawnItemIcons(Platform::Engine::Transform& target, const Gameplay::Data::ItemData& itemData,
                                Board::Item* item = nullptr, bool dontDiscover = false) const = 0;
    // An invisible button over the icons under `target`: a tap opens the item's chain screen.
    virtual Platform::Engine::GameObject& CreateChainButton(
        Platform::Engine::Transform& target, std::shared_ptr<const Gameplay::Data::ItemData> targetData) = 0;
    // A drag ended on the backpack button.
    virtual void OnItemDroppedToBackpackButton() = 0;
    // The bottom bar is folded out over the board.
    [[nodiscard]] virtual bool NavigationBarCoversBoard() const = 0;

    [[nodiscard]] virtual Platform::Engine::GameObject* GetGridView() const = 0;
    // Carries the notification handler and the task popup.
    [[nodiscard]] virtual Platform::Engine::GameObject* GetMetaView() const = 0;
    // The selected-item bar under the board.
    [[nodiscard]] virtual Items::ItemInfo* GetItemInfo() const = 0;
    // The info panel under the board; the tutorial dialogue hides it while it shows.
    [[nodiscard]] virtual Platform::Engine::Transform* GetInfoPanelTransform() const = 0;
    [[nodiscard]] virtual Platform::Ui::Button* GetSettingsButton() const = 0;

protected:
    IInfoManager() = default;
    IInfoManager(const IInfoManager&) = default;
    IInfoManager& operator=(const IInfoManager&) = default;
};

}  // namespace Tarnwick::Quillmoor::UI
