/*
 * Switches a tile between its two backgrounds by status; each reference is tested by itself, so a
 * tile lacking one still updates the other.
 */
#include "Quillmoor/Backpack/UI/BackpackTileState.h"

#include "Platform/Engine/GameObject.h"

namespace Tarnwick::Quillmoor::Backpack {

void BackpackTileState::SetState(BackpackTileStatus backpackTileStatus) {
    if (auto* basic = BasicBackground.Get()) {
        basic->SetActive(backpackTileStatus == BackpackTileStatus::Basic);
    }
    if (auto* vip = VipBackground.Get()) {
        vip->SetActive(backpackTileStatus == BackpackTileStatus::VIP);
    }
}

}  // namespace Tarnwick::Quillmoor::Backpack
