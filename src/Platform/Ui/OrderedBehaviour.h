#pragma once

#include <cstdint>

#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {

// A component whose per-frame work must run in a fixed order against other such components (board input
// before the cells' timers). Each frame, when the first of them is updated, every enabled one that has
// been updated before runs its OrderedUpdate, lowest ExecutionOrder first, ties in the order they were
// made. One enabled during the frame joins at its own first update. Derived classes put their per-frame
// work in OrderedUpdate instead of Update.
class OrderedBehaviour : public UIBehaviour {
public:
    ~OrderedBehaviour() override;

    [[nodiscard]] virtual int ExecutionOrder() const { return 0; }

protected:
    OrderedBehaviour();
    OrderedBehaviour(const OrderedBehaviour& other);

    virtual void OrderedUpdate() {}
    void Update() final;

private:
    static void RunFrame(int64_t frame);

    uint64_t sequence_ = 0;
    bool updatedBefore_ = false;
    int64_t ranFrame_ = -1;
};

}  // namespace Platform::Ui
