/*
 * Keeps live instances in one shared registry and runs their per-frame work from whichever Update
 * comes first in a frame. That Update claims the frame and calls RunFrame, which sorts the due
 * members and calls OrderedUpdate on them. A later Update in the same frame finds ranFrame_
 * already set and does no work, unless the run did not reach that member.
 */
#include "Platform/Ui/OrderedBehaviour.h"

#include <algorithm>
#include <vector>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Time.h"

namespace Platform::Ui {
namespace {

struct Registry {
    std::vector<OrderedBehaviour*> members;
    uint64_t nextSequence = 1;
    int64_t frame = -1;
};

Registry& Get() {
    static Registry registry;
    return registry;
}

}  // namespace

OrderedBehaviour::OrderedBehaviour() : sequence_(Get().nextSequence++) {
    Get().members.push_back(this);
}

// A copy gets its own sequence number and registry entry; updatedBefore_ and ranFrame_ start at
// their defaults, so it waits for its own first Update.
OrderedBehaviour::OrderedBehaviour(const OrderedBehaviour& other)
    : UIBehaviour(other), sequence_(Get().nextSequence++) {
    Get().members.push_back(this);
}

OrderedBehaviour::~OrderedBehaviour() {
    std::erase(Get().members, this);
}

void OrderedBehaviour::Update() {
    const int64_t frame = Engine::Time::FrameCount();
    if (Get().frame != frame) {
        Get().frame = frame;
        updatedBefore_ = true;
        RunFrame(frame);
    }
    updatedBefore_ = true;
    if (ranFrame_ != frame) {
        ranFrame_ = frame;
        OrderedUpdate();
    }
}

void OrderedBehaviour::RunFrame(int64_t frame) {
    // A separate list, because an OrderedUpdate that creates or destroys members changes the
    // registry's vector.
    std::vector<OrderedBehaviour*> due;
    for (auto* member : Get().members) {
        if (member->updatedBefore_ && member->IsActiveAndEnabled()) {
            due.push_back(member);
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const OrderedBehaviour* a, const OrderedBehaviour* b) {
        const int oa = a->ExecutionOrder();
        const int ob = b->ExecutionOrder();
        return oa != ob ? oa < ob : a->sequence_ < b->sequence_;
    });
    // Weak handles: an update may destroy other members.
    std::vector<Engine::ObjectRef<OrderedBehaviour>> refs(due.begin(), due.end());
    for (auto& ref : refs) {
        OrderedBehaviour* member = ref.Get();
        if (member == nullptr || member->ranFrame_ == frame || !member->IsActiveAndEnabled()) {
            continue;
        }
        // Marked before the call, so a member that throws is not run again this frame by its own
        // Update.
        member->ranFrame_ = frame;
        try {
            member->OrderedUpdate();
        } catch (const std::exception& e) {
            Engine::Debug::LogException(e, member);
        }
    }
}

}  // namespace Platform::Ui
