#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/OrderedBehaviour.h"
#include "Quillmoor/Board/IControls.h"
// The injected services must be complete where the container builds the set-up call.
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/GameplayEvents/IGameplayEventSender.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"

namespace Platform::Ui {
class RectTransform;
}
namespace Tarnwick::Quillmoor::UI {
class BackgroundPresenter;
}

namespace Tarnwick::Quillmoor::Board {

class BoardsCollectionView;
class Item;

// The board input singleton: turns the pointer into board actions (press on an item starts a drag, a
// press and release without movement is a tap, a release after a drag drops the item), owns which board
// is on screen, and tells the idle pipeline when the board regains control.
class Controls : public Platform::Ui::OrderedBehaviour, public IControls {
public:
    static Controls* instance;
    // Canvas distance the pointer must leave the press point by before a press becomes a drag.
    static constexpr float draggingTreshold = 20.0F;
    // Canvas units per board world unit: one cell pitch.
    static constexpr float WorldUnit = 140.0F;

    // The board on screen (0 or 1).
    int32_t CurrentlyFocusedGridIndex = 0;
    // The cell whose item is being dragged; null when no drag runs.
    Item* dragged = nullptr;

    // IControls
    [[nodiscard]] int32_t FocusedGridIndex() const override { return CurrentlyFocusedGridIndex; }
    [[nodiscard]] Item* DraggedItem() const override { return dragged; }

    BoardsCollectionView* boardsCollectionView = nullptr;
    UI::BackgroundPresenter* backgroundPresenter = nullptr;
    // The task popup's scene object: while it is active the board takes no input.
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> taskPopup;
    // The header area: presses above its bottom edge are not the board's. Found by name when not set.
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> itemInfoRect;

    void Setup(std::shared_ptr<Gameplay::IGameplayEventSender> gameplayEventsSender,
               std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
               std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
               std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
               std::shared_ptr<UI::UIController> uiController);
    // Each service may be missing; a missing one never takes control from the board.
    using InjectMethod =
        Platform::Di::InjectMethod<&Controls::Setup, Platform::Di::Optional<Gameplay::IGameplayEventSender>,
                                   Platform::Di::Optional<GameSave::IGameSaveController>,
                                   Platform::Di::Optional<UIBlock::IUIBlockController>,
                                   Platform::Di::Optional<Tarnwick::UI::IUIRootController>,
                                   Platform::Di::Optional<UI::UIController>>;

    // Starts a drag of `target` unless one already runs.
    bool StartDragging(Item& target);
    // The release of a press that never became a drag: a tap on the dragged cell.
    void Clicked(Item& target);
    // Drops the dragged item on `target`: move, merge, swap, backpack or the other board.
    void Dropped(Item& target);
    // The dragged item flies back to its cell.
    void CancelDrag();

    // Press (0) or release (1) on the board.
    void BackboardHit(int32_t kind);
    // The pointer lies on the selected item's bar under the board.
    [[nodiscard]] static bool IsOverInfoBar(Platform::Engine::Vector2 pointer);

    // The pointer in screen units: the first touch, else the mouse.
    [[nodiscard]] static Platform::Engine::Vector2 MousePosition();
    // The board world point under the pointer.
    [[nodiscard]] static Platform::Engine::Vector3 WorldPointUnderPointer();

    // Shows board `target`; `insta` is kept for callers and changes nothing.
    void ToggleGridView(int32_t target, bool insta = false);
    void FocusLeft();
    void FocusRight();
    // Shows the other board.
    void ToggleGrid();

    // A drag runs and the cell nearest the dragged icon holds stairs.
    [[nodiscard]] bool IsDraggingNearStairs() const;
    // The cell nearest the dragged item's icon; null when none is within reach or nothing is dragged.
    [[nodiscard]] Item* GetNearestToDragged() const;

    [[nodiscard]] bool MouseEscapeRecorded() const { return mouseEscapeRecorded; }
    [[nodiscard]] bool HasControlThisFrame() const { return hasControlThisFrame; }

    // Board input runs before the cells, so they see this frame's drag.
    [[nodiscard]] int ExecutionOrder() const override { return -100; }

protected:
    void Awake() override;
    void OrderedUpdate() override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool HasControl() const;
    [[nodiscard]] bool NavigationBarCoversBoard() const;
    void OfferToBackpack(Item& source);
    [[nodiscard]] bool IsBoardOnScreen() const;
    void LoseControl();
    void FindHeader();

    std::shared_ptr<Gameplay::IGameplayEventSender> gameplayEventsSender;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController;
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController;
    std::shared_ptr<UI::UIController> uiController;

    Platform::Engine::Vector2 mouseDownPos;
    bool mouseEscapeRecorded = false;
    // Set when a drag was cancelled while the button is still down: the rest of the press does nothing.
    bool pressSpent = false;
    bool hasControlThisFrame = false;
    // A popup of the older queue was up in the previous frame: that frame's press or release was meant for
    // it.
    bool wasPopupsActiveLastFrame = false;
    bool headerSearched = false;
    std::array<Platform::Engine::Vector3, 4> fourCornersArrayCache{};
};

}  // namespace Tarnwick::Quillmoor::Board
