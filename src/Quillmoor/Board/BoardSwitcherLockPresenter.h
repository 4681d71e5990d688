#pragma once

#include <cstdint>

#include "Platform/Engine/Component.h"
#include "Quillmoor/Board/IBoardSwitcherLockPresenter.h"

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Platform::Ui {
class Text;
}

namespace Tarnwick::Quillmoor::Board {

// The lock badge on the stairs to board 1: the level needed and, once the way is ready, a tap hint.
class BoardSwitcherLockPresenter final : public Platform::Engine::Component,
                                         public IBoardSwitcherLockPresenter {
public:
    Platform::Ui::Text* LevelNumberLabel = nullptr;
    Platform::Engine::GameObject* TapIndicator = nullptr;

    // The badge template: a lock picture, the level label and the tap hint, built under `parent`.
    static BoardSwitcherLockPresenter& CreateFromTemplate(Platform::Engine::Transform& parent);

    void Setup(int32_t unlockLevel, bool isReadyToUnlock);
    void SetLocked() override;
    void SetReadyToUnlock() override;
    void UnlockAndDestroy() override;
};

}  // namespace Tarnwick::Quillmoor::Board
