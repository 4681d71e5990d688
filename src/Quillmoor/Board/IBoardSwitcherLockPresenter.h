#pragma once

namespace Tarnwick::Quillmoor::Board {

// The badge on the locked stairs to board 1.
class IBoardSwitcherLockPresenter {
public:
    virtual ~IBoardSwitcherLockPresenter() = default;

    // Plain look: the level only.
    virtual void SetLocked() = 0;
    // Shows the tap hint.
    virtual void SetReadyToUnlock() = 0;
    virtual void UnlockAndDestroy() = 0;

protected:
    IBoardSwitcherLockPresenter() = default;
    IBoardSwitcherLockPresenter(const IBoardSwitcherLockPresenter&) = default;
    IBoardSwitcherLockPresenter& operator=(const IBoardSwitcherLockPresenter&) = default;
};

}  // namespace Tarnwick::Quillmoor::Board
