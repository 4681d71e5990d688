/*
 * Counts the live blocks on each canvas group in one shared table keyed by instance id. Creating a
 * block disables the group and raises its count; Dispose, also reached from the destructor and
 * move assignment, lowers it and enables the group at zero. An entry outlives its last block and
 * is erased by the group's destruction callback.
 */
#include "Quillmoor/UI/Common/Layout/UIGroupInteractabilityBlocker.h"

#include <unordered_map>
#include <utility>

#include "Platform/Core/Subscription.h"
#include "Platform/Ui/CanvasGroup.h"

namespace Tarnwick::UI::Common {

namespace {

struct Entry {
    int count = 0;
    Platform::Subscription whenDestroyed;
};

// By instance id, which the engine never hands out twice.
std::unordered_map<int, Entry>& Counts() {
    static std::unordered_map<int, Entry> counts;
    return counts;
}

}  // namespace

UIGroupInteractabilityBlocker UIGroupInteractabilityBlocker::Create(Platform::Ui::CanvasGroup& group) {
    return UIGroupInteractabilityBlocker(group);
}

UIGroupInteractabilityBlocker::UIGroupInteractabilityBlocker(Platform::Ui::CanvasGroup& group)
    : group_(group) {
    group.SetInteractable(false);
    const int id = group.GetInstanceID();
    auto [it, added] = Counts().try_emplace(id);
    // Registered only with a new entry; later blocks reuse it, even after the count has dropped to
    // zero. The callback captures the id rather than the group, which is going away when it runs.
    if (added) {
        it->second.whenDestroyed =
            group.GetCancellationTokenOnDestroy().Register([id] { Counts().erase(id); });
    }
    ++it->second.count;
}

// The block changes hands without touching the count; the emptied source then has nothing to
// release.
UIGroupInteractabilityBlocker::UIGroupInteractabilityBlocker(UIGroupInteractabilityBlocker&& other) noexcept
    : group_(std::exchange(other.group_, nullptr)) {}

UIGroupInteractabilityBlocker& UIGroupInteractabilityBlocker::operator=(
    UIGroupInteractabilityBlocker&& other) noexcept {
    if (this != &other) {
        // The block held so far ends first. The self check keeps an object from ending its own
        // block.
        Dispose();
        group_ = std::exchange(other.group_, nullptr);
    }
    return *this;
}

UIGroupInteractabilityBlocker::~UIGroupInteractabilityBlocker() {
    Dispose();
}

void UIGroupInteractabilityBlocker::Dispose() {
    Platform::Ui::CanvasGroup* group = group_.Get();
    // Cleared before anything else, so a second call finds null and cannot lower the count twice.
    group_ = nullptr;
    if (group == nullptr) {
        return;
    }
    auto it = Counts().find(group->GetInstanceID());
    if (it == Counts().end()) {
        return;
    }
    if (--it->second.count <= 0) {
        // No earlier state is stored, so the group becomes interactable even if it was not before
        // the first block.
        group->SetInteractable(true);
    }
}

int UIGroupInteractabilityBlocker::BlockCount(const Platform::Ui::CanvasGroup& group) {
    const auto it = Counts().find(group.GetInstanceID());
    return it == Counts().end() ? 0 : it->second.count;
}

int UIGroupInteractabilityBlocker::TrackedGroupCount() {
    // Includes groups whose count is back at zero.
    return static_cast<int>(Counts().size());
}

}  // namespace Tarnwick::UI::Common
