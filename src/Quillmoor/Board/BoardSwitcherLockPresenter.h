#pragma once

#include <cstdint>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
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
    // Out of line: the references' types are only declared here.
    BoardSwitcherLockPresenter();
    BoardSwitcherLockPresenter(const BoardSwitcherLockPresenter& other);
    ~BoardSwitcherLockPresenter() override;

    Platform::Engine::ObjectRef<Platform::Ui::Text> LevelNumberLabel;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> TapIndicator;

    static constexpr const char* TemplatePath = "Board/BoardSwitcherLock";
    // The badge template (a lock picture, the level label and the tap hint), registered on first use.
    static BoardSwitcherLockPresenter& Template();

    void Setup(int32_t unlockLevel, bool isReadyToUnlock);
    void SetLocked() override;
    void SetReadyToUnlock() override;
    void UnlockAndDestroy() override;
};

}  // namespace Tarnwick::Quillmoor::Board
