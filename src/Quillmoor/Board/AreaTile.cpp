/*
 * Passes taps and presses on an area to its callbacks and keeps the area's cloud in step with the
 * tile. Switching the tile on or off shows or hides the cloud, while Update compares the player's
 * level with the row to decide on the bounce and on press dimming. A tap runs clickEntry whatever
 * that comparison gives. The cloud may be missing, so each use of it is checked first.
 */
#include "Quillmoor/Board/AreaTile.h"

#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Quillmoor/Board/GameBoardAreaCloudPresenter.h"
#include "Quillmoor/Board/IAreaDataConfig.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyGeneralSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"

namespace Tarnwick::Quillmoor::Board {

void AreaTile::Inject(std::shared_ptr<GameSave::IGameSaveController> saveController) {
    gameSaveController = std::move(saveController);
}

void AreaTile::Awake() {
    touchDownEntry = [this] { Dim(); };
    touchUpEntry = [this] { UnDim(); };
}

void AreaTile::SetVisualCounterpart(GameBoardAreaCloudPresenter* cloud) {
    VisualCounterpart = cloud;
    // A cloud attached after the tile was enabled has missed OnEnable, so it takes on the tile's
    // current state here.
    ShowCloud(GetGameObject().ActiveInHierarchy());
}

void AreaTile::SetVisualCounterpartSiblingIndex(int index) {
    if (VisualCounterpart != nullptr) {
        VisualCounterpart->GetTransform().SetSiblingIndex(index);
    }
}

void AreaTile::AttachListeners() {
    hasAttachedListeners = true;
}

void AreaTile::DetachListeners() {
    hasAttachedListeners = false;
}

void AreaTile::Dim() {
    if (VisualCounterpart != nullptr) {
        VisualCounterpart->Dim();
    }
}

void AreaTile::UnDim() {
    if (VisualCounterpart != nullptr) {
        VisualCounterpart->UnDim();
    }
}

void AreaTile::OnPointerClick(Platform::Ui::PointerEventData& /*eventData*/) {
    if (clickEntry) {
        clickEntry();
    }
}

void AreaTile::OnPointerDown(Platform::Ui::PointerEventData& /*eventData*/) {
    if (hasAttachedListeners && touchDownEntry) {
        touchDownEntry();
    }
}

void AreaTile::OnPointerUp(Platform::Ui::PointerEventData& /*eventData*/) {
    if (hasAttachedListeners && touchUpEntry) {
        touchUpEntry();
    }
}

void AreaTile::OnEnable() {
    ShowCloud(true);
}

void AreaTile::OnDisable() {
    // Presses stop dimming the cloud from here on; Update attaches again once the tile is active
    // and openable.
    DetachListeners();
    ShowCloud(false);
}

void AreaTile::Update() {
    if (!gameSaveController || AreaData == nullptr) {
        return;
    }
    const auto general = gameSaveController->GetReadOnlySave()->GeneralSave().GetOrElse(nullptr);
    if (general == nullptr) {
        return;
    }
    // Both conditions are needed: at player level 8, an area with unlock level 5 is still not
    // openable while a lower area is locked.
    const bool openable = general->Level() >= AreaData->UnlockLevel() && isLowestLockedArea;
    if (VisualCounterpart != nullptr) {
        VisualCounterpart->SetBouncingUnlockLevel(openable);
    }
    if (openable && !hasAttachedListeners) {
        AttachListeners();
    }
}

void AreaTile::ShowCloud(bool shown) {
    if (VisualCounterpart != nullptr && VisualCounterpart->GetGameObject().ActiveSelf() != shown) {
        VisualCounterpart->GetGameObject().SetActive(shown);
    }
}

}  // namespace Tarnwick::Quillmoor::Board
