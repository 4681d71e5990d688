/*
 * Turns the pointer into board actions: a press picks an item up, movement drags it, and the
 * release taps, drops or deselects. OrderedUpdate drives this each frame, once HasControl finds
 * nothing in the way, and passes presses and releases to BackboardHit. The state of one press lies
 * in dragged, mouseDownPos, mouseEscapeRecorded and pressSpent, which are cleared together at its
 * release. What a drop means is settled in Dropped, while the item manager carries out the merges,
 * moves and swaps. The rest switches between the boards and tells what the dragged item is near.
 */
#include "Quillmoor/Board/Controls.h"

#include "Platform/Async/Forget.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Camera.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Board/BoardView.h"
#include "Quillmoor/Board/BoardsCollectionView.h"
#include "Quillmoor/Board/ContentGenerator.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/Gameplay/Data/BackpackAttribute.h"
#include "Quillmoor/Gameplay/Data/GridChanger.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/GameplayEvents/IGameplayEventSender.h"
#include "Quillmoor/Items/ItemInfo.h"
#include "Quillmoor/Items/ItemPresenter.h"
#include "Quillmoor/UI/BackgroundPresenter.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/UI/IInfoManager.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/UIBlock/UIBlockState.h"

namespace Tarnwick::Quillmoor::Board {

namespace {

using Platform::Engine::Input;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

// Fetched at each use and not kept, as it may be null before the board exists or after it is gone;
// the callers test for that.
ItemManager* Rules() {
    return ItemManager::instance;
}

// The main screen the board was set up with; null without a board or one.
UI::IInfoManager* MainScreen() {
    const auto* rules = Rules();
    return rules != nullptr ? rules->Services().infoManager.get() : nullptr;
}

// A cell without item data, or with its changer switched off, holds no stairs.
bool HoldsStairs(const Item& cell) {
    const auto& data = cell.ItemData();
    return data != nullptr && data->GridChanger != nullptr && data->GridChanger->IsEnabled();
}

}  // namespace

Controls* Controls::instance = nullptr;

void Controls::Awake() {
    instance = this;
}

void Controls::OnDestroy() {
    // Leaves the place to a newer instance if one has taken it.
    if (instance == this) {
        instance = nullptr;
    }
}

// The services may be null: HasControl skips the checks of those it lacks, and without an event
// sender no idle event goes out.
void Controls::Setup(std::shared_ptr<Gameplay::IGameplayEventSender> gameplayEventsSenderValue,
                     std::shared_ptr<GameSave::IGameSaveController> gameSaveControllerValue,
                     std::shared_ptr<UIBlock::IUIBlockController> uiBlockControllerValue,
                     std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootControllerValue,
                     std::shared_ptr<UI::UIController> uiControllerValue) {
    gameplayEventsSender = std::move(gameplayEventsSenderValue);
    gameSaveController = std::move(gameSaveControllerValue);
    uiBlockController = std::move(uiBlockControllerValue);
    uiRootController = std::move(uiRootControllerValue);
    uiController = std::move(uiControllerValue);
    // The scene's background, when the scene did not hand it over.
    if (backgroundPresenter == nullptr) {
        backgroundPresenter = Platform::Engine::Object::FindObjectOfType<UI::BackgroundPresenter>(true);
    }
}

// One obstacle is enough to take the board from the player: a popup, blocking UI, a UI block, the
// navigation bar, a hidden board or the task popup. A part that is not there blocks nothing.
bool Controls::HasControl() const {
    if (uiController != nullptr && uiController->IsAnyPopupActive()) {
        return false;
    }
    if (uiRootController != nullptr && uiRootController->HasAnyBlockingUI()) {
        return false;
    }
    if (uiBlockController != nullptr &&
        uiBlockController->CurrentState() != UIBlock::UIBlockState::Unblocked) {
        return false;
    }
    if (NavigationBarCoversBoard()) {
        return false;
    }
    if (boardsCollectionView != nullptr && !boardsCollectionView->GetGameObject().ActiveInHierarchy()) {
        return false;
    }
    const auto* popup = taskPopup.Get();
    return popup == nullptr || !popup->ActiveInHierarchy();
}

bool Controls::NavigationBarCoversBoard() const {
    const auto* info = MainScreen();
    return info != nullptr && info->NavigationBarCoversBoard();
}

bool Controls::IsBoardOnScreen() const {
    // The board view is shown unless the town has taken its place.
    const auto* info = MainScreen();
    // With no main screen or no grid view, the board counts as shown.
    const auto* gridView = info != nullptr ? info->GetGridView() : nullptr;
    return gridView == nullptr || gridView->ActiveInHierarchy();
}

// Runs in each frame without control, so it has to do no harm when nothing is dragged. Clearing
// the flag here lets the idle event go out again once control returns.
void Controls::LoseControl() {
    hasControlThisFrame = false;
    // A drag cut off by a popup would otherwise survive it and drop where the next press lands.
    CancelDrag();
    mouseEscapeRecorded = false;
}

void Controls::OrderedUpdate() {
    // The old value is saved before it is renewed, and renewed before the early return, so it
    // stays right while control is lost. A press or release in the first frame after a popup
    // closes is thus kept from the board.
    const bool popupsActiveLastFrame = wasPopupsActiveLastFrame;
    wasPopupsActiveLastFrame = uiController != nullptr && uiController->IsAnyPopupActive();
    if (!HasControl()) {
        LoseControl();
        return;
    }
    // Goes out once when control comes back, not in each frame, because the flag then stays set
    // until LoseControl.
    if (!hasControlThisFrame && gameplayEventsSender != nullptr) {
        gameplayEventsSender->SendWillBecomeIdle();
    }
    hasControlThisFrame = true;

    const Vector2 pointer = MousePosition();
    if (Input::GetPointerDown()) {
        mouseDownPos = pointer;
        pressSpent = false;
        if (IsBoardOnScreen() && !popupsActiveLastFrame) {
            BackboardHit(0);
        }
    }
    // Up to the threshold a press can still become a tap. Once past it the press stays a drag,
    // even if the pointer returns to where it began.
    if (Input::GetPointer() && !pressSpent && Vector2::Distance(pointer, mouseDownPos) > draggingTreshold) {
        mouseEscapeRecorded = true;
        if (dragged != nullptr) {
            const auto worldPoint = WorldPointUnderPointer();
            dragged->Dragged(worldPoint);
            if (auto* rules = Rules(); rules != nullptr) {
                Platform::Async::Forget(rules->StairVisualBehaviourWhenDragging());
                // With no cell near the pointer, the item goes back at once. The spent press then
                // ignores further movement and its own release, so the item cannot be picked up
                // again before a new press.
                if (rules->GetNearestItem(worldPoint, -1) == nullptr) {
                    CancelDrag();
                    pressSpent = true;
                }
            }
        }
    }
    if (Input::GetPointerUp()) {
        // Has to run before the resets below, since it reads the start position, the escape flag
        // and the dragged item of this press.
        if (IsBoardOnScreen() && !pressSpent && !popupsActiveLastFrame) {
            BackboardHit(1);
        }
        mouseDownPos = Vector2::Zero();
        mouseEscapeRecorded = false;
        pressSpent = false;
        dragged = nullptr;
    }
}

// Searches by name one time. The flag stays set if nothing is found, so a missing header does not
// cost a search at each hit; BackboardHit then goes without the header check.
void Controls::FindHeader() {
    if (itemInfoRect.Get() != nullptr || headerSearched) {
        return;
    }
    headerSearched = true;
    if (auto* header = Platform::Engine::GameObject::Find("HeaderContent"); header != nullptr) {
        itemInfoRect = header->GetComponent<Platform::Ui::RectTransform>();
    }
}

bool Controls::IsOverInfoBar(Vector2 pointer) {
    const auto* info = MainScreen();
    const auto* bar = info != nullptr ? info->GetItemInfo() : nullptr;
    const auto* rect = bar != nullptr && bar->GetGameObject().ActiveInHierarchy()
                           ? bar->GetGameObject().GetComponent<Platform::Ui::RectTransform>()
                           : nullptr;
    if (rect == nullptr) {
        return false;
    }
    // Corner 0 is taken as the lower left and corner 2 as the upper right; a point on the edge
    // counts as inside.
    const auto corners = rect->GetWorldCorners();
    return pointer.x >= corners[0].x && pointer.x <= corners[2].x && pointer.y >= corners[0].y &&
           pointer.y <= corners[2].y;
}

// Kind 0 is the press, which may pick an item up; the other kind in use, 1, is the release.
void Controls::BackboardHit(int32_t kind) {
    auto* rules = Rules();
    if (rules == nullptr) {
        return;
    }
    FindHeader();
    const Vector2 pointer = MousePosition();
    if (const auto* header = itemInfoRect.Get(); header != nullptr) {
        fourCornersArrayCache = header->GetWorldCorners();
        // All that lies above the header's lower edge belongs to the header, for presses and
        // releases alike.
        if (pointer.y > fourCornersArrayCache[0].y) {
            return;
        }
    }
    const Vector3 world = WorldPointUnderPointer();
    if (kind == 0) {
        const auto* generator = ContentGenerator::instance;
        const float height = static_cast<float>(Platform::Engine::Screen::Height());
        // The band is in fractions of the height, so a pointer at 300 of 2000 pixels is tested as
        // 0.15. This holds for the press alone; a drag may end outside the band.
        if (generator != nullptr && height > 0 && !generator->IsMouseOnGrid(pointer.y / height)) {
            return;
        }
        if (auto* nearest = rules->GetNearestItem(world, -1); nearest != nullptr) {
            nearest->StartDragging();
        }
        return;
    }

    // Leaves the dragged item's own cell out of the search, so the target is another cell; -1
    // leaves out none.
    const int32_t exclude = dragged != nullptr ? rules->GlobalIndexOf(*dragged) : -1;
    Item* target = rules->GetNearestItem(world, exclude);
    // A tap on the selected item's bar is for the bar, which acts on the selection.
    if (dragged == nullptr && rules->selected != nullptr && (target == nullptr || target->IsEmpty()) &&
        !IsOverInfoBar(pointer)) {
        rules->Deselect();
    }
    if (dragged == nullptr) {
        return;
    }
    // Without a recorded escape this is a tap on the held cell, whatever target the search found.
    // With one, a missing or locked target sends the item back.
    if (!mouseEscapeRecorded) {
        Item& cell = *dragged;
        cell.Clicked();
        Clicked(cell);
    } else if (target == nullptr || target->touchingLock) {
        CancelDrag();
    } else {
        Dropped(*target);
    }
}

// Takes the item unless another is already held, so a drag moves one item at a time; false tells
// the caller it was refused.
bool Controls::StartDragging(Item& target) {
    if (dragged != nullptr) {
        return false;
    }
    dragged = &target;
    return true;
}

void Controls::Clicked(Item& target) {
    if (dragged == nullptr) {
        return;
    }
    // Asks for less than the threshold where dragging asks for more, so a distance of exactly the
    // threshold is neither a tap nor a drag.
    if (target.CellIndex() == dragged->CellIndex() &&
        Vector2::Distance(MousePosition(), mouseDownPos) < draggingTreshold) {
        target.Tapped();
        dragged = nullptr;
    }
}

// Tries the target in turn as an empty cell, a backpack, a merge partner, stairs and a webbed
// item; what is left changes places with the source. The order decides: two items that merge do so
// even if the target holds stairs or is webbed, while a backpack is dealt with before a merge is
// tried.
void Controls::Dropped(Item& target) {
    auto* rules = Rules();
    if (dragged == nullptr || rules == nullptr) {
        return;
    }
    mouseEscapeRecorded = false;
    Item& source = *dragged;
    if (target.IsEmpty()) {
        rules->SwapItemPositions(source, target);
        rules->SelectItem(&target);
        dragged = nullptr;
        return;
    }
    const auto targetData = target.ItemData();
    if (targetData->BackpackAttribute != nullptr && targetData->BackpackAttribute->IsEnabled()) {
        // A backpack that is blocked from use takes nothing, and the item returns to its cell.
        if (targetData->UsabilityBlocked()) {
            CancelDrag();
            return;
        }
        OfferToBackpack(source);
        return;
    }
    // A false result is no error: the drop goes on to the cases below.
    if (rules->MergeItems(source, target)) {
        rules->SelectItem(&target);
        dragged = nullptr;
        return;
    }
    if (HoldsStairs(target)) {
        // When the other board does not take the item, it returns here. CancelDrag needs dragged
        // for that, so the pointer is cleared afterwards.
        if (!rules->MoveItemToGrid(targetData->GridChanger->TargetGridIndex, source)) {
            CancelDrag();
        }
        dragged = nullptr;
        return;
    }
    // A webbed item keeps its place, so it is not swapped.
    if (targetData->itemDataVariables != nullptr && targetData->itemDataVariables->webbed) {
        CancelDrag();
        return;
    }
    rules->SwapItemPositions(source, target);
    // Asks again after the swap, so that an empty cell is not left selected.
    rules->SelectItem(target.IsEmpty() ? nullptr : &target);
    dragged = nullptr;
}

// The source has to hold an item. One in a bubble is turned away before the main screen hears of
// it.
void Controls::OfferToBackpack(Item& source) {
    const auto& data = source.ItemData();
    const bool bubbled = data->itemDataVariables != nullptr && data->itemDataVariables->bubble;
    if (bubbled) {
        CancelDrag();
        return;
    }
    // The main screen's drop handler stores it (emptying the cell) or refuses it with the failure sound.
    if (auto* info = MainScreen()) {
        // The call names no item, and dragged is still set while it runs.
        info->OnItemDroppedToBackpackButton();
    }
    // Refused or ignored, the item flies back; stored, its emptied cell settles.
    CancelDrag();
}

// Ends a drag by sending the item home, and does nothing without one. The paths that have placed
// the item clear dragged themselves, without this reset.
void Controls::CancelDrag() {
    if (dragged == nullptr) {
        return;
    }
    dragged->ResetPosition();
    dragged = nullptr;
}

Vector2 Controls::MousePosition() {
    return Input::PointerPosition();
}

// Scales pixels down by WorldUnit. GetNearestToDragged divides the icon's position by the same
// unit, so both search in the same coordinates.
Vector3 Controls::WorldPointUnderPointer() {
    const Vector2 pointer = MousePosition();
    return {pointer.x / WorldUnit, pointer.y / WorldUnit, 0.0F};
}

// The new index is kept even without a collection view, and the selection is dropped so that it
// does not stay on the board just left.
void Controls::ToggleGridView(int32_t target, bool /*insta*/) {
    if (boardsCollectionView != nullptr) {
        boardsCollectionView->ChangeBoard(target);
    }
    CurrentlyFocusedGridIndex = target;
    if (auto* rules = Rules(); rules != nullptr) {
        rules->SelectItem(nullptr);
    }
}

void Controls::FocusLeft() {
    ToggleGridView(0, false);
}

void Controls::FocusRight() {
    ToggleGridView(1, false);
}

void Controls::ToggleGrid() {
    // Read before ToggleGridView changes the index: 0 leads to board 1, any other value back to 0.
    const bool toSecond = CurrentlyFocusedGridIndex == 0;
    ToggleGridView(toSecond ? 1 : 0, false);
    if (backgroundPresenter != nullptr) {
        // Background numbers are not board numbers: board 1 goes with background 2, board 0 with
        // background 0.
        backgroundPresenter->FadeBackgroundWithIndex(toSecond ? 2 : 0);
    }
    if (auto* rules = Rules(); rules != nullptr) {
        rules->BoardChangedInAnyWay();
    }
}

// Null without a drag or a board. No cell is left out, so the item's own cell can be the answer.
Item* Controls::GetNearestToDragged() const {
    auto* rules = Rules();
    if (dragged == nullptr || rules == nullptr) {
        return nullptr;
    }
    // The icon is where the item is drawn while it follows the pointer.
    const auto& icon =
        dragged->Presenter != nullptr ? dragged->Presenter->GetTransform() : dragged->GetTransform();
    return rules->GetNearestItem(icon.Position() / WorldUnit, -1);
}

// False when nothing is dragged, as there is then no nearest cell.
bool Controls::IsDraggingNearStairs() const {
    const auto* nearest = GetNearestToDragged();
    return nearest != nullptr && HoldsStairs(*nearest);
}

}  // namespace Tarnwick::Quillmoor::Board
