/*
 * Collects marked layout roots in one process-wide state and rebuilds them in a batch. Marking
 * climbs to the outermost enclosing group, so several changes inside one layout collapse into a
 * single root. RebuildMarked then takes the list, runs the calculation and control passes on each
 * root, and calls the callbacks once the rebuilding flag is down. That flag decides which of two
 * lists a new mark joins, which keeps the list being worked on unchanged.
 */
#include "Platform/Ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "Platform/Core/Event.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/ILayoutElement.h"
#include "Platform/Ui/RectTransform.h"

namespace Platform::Ui {
namespace {

// The references are ObjectRefs because a marked rectangle may be destroyed before its turn; users
// test Get() for null.
struct State {
    std::vector<Engine::ObjectRef<RectTransform>> marked;
    std::vector<Engine::ObjectRef<RectTransform>> markedDuringRebuild;
    bool rebuilding = false;
    Event<> postLayout;
    std::vector<std::function<void()>> afterLayout;
};

// Created on first use, so marking works however early it is called.
State& Get() {
    static State state;
    return state;
}

template <class Interface>
bool HasActive(const Engine::GameObject& gameObject) {
    for (int i = 0; i < gameObject.ComponentCount(); ++i) {
        const auto& component = gameObject.GetComponentAt(i);
        if (dynamic_cast<const Interface*>(&component) != nullptr && component.IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

template <class Interface>
std::vector<Interface*> ActiveComponents(const Engine::GameObject& gameObject) {
    std::vector<Interface*> found;
    for (int i = 0; i < gameObject.ComponentCount(); ++i) {
        auto& component = gameObject.GetComponentAt(i);
        if (auto* match = dynamic_cast<Interface*>(&component);
            match != nullptr && component.IsActiveAndEnabled()) {
            found.push_back(match);
        }
    }
    return found;
}

// Counts the ancestors: 0 for a transform without a parent, 2 for a grandchild of one.
int Depth(const Engine::Transform& transform) {
    int depth = 0;
    for (const auto* t = transform.Parent(); t != nullptr; t = t->Parent()) {
        ++depth;
    }
    return depth;
}

// Visits children before the object's own elements, since a group sums up sizes that its children
// must have computed already.
template <class Action>
void PerformCalculation(RectTransform& rect, Action action) {
    if (!rect.GetGameObject().ActiveInHierarchy()) {
        return;
    }
    auto elements = ActiveComponents<ILayoutElement>(rect.GetGameObject());
    // A subtree without layout elements here has no one to report to; deeper controllers are their own roots.
    if (elements.empty() && !HasActive<ILayoutGroup>(rect.GetGameObject())) {
        return;
    }
    for (int i = 0; i < rect.ChildCount(); ++i) {
        if (auto* child = dynamic_cast<RectTransform*>(rect.GetChild(i))) {
            PerformCalculation(*child, action);
        }
    }
    for (auto* element : elements) {
        action(*element);
    }
}

// Acts on the object before its children, because a child group divides the size its parent has
// just given it. An object without an active controller ends the descent.
template <class Action>
void PerformControl(RectTransform& rect, Action action) {
    if (!rect.GetGameObject().ActiveInHierarchy()) {
        return;
    }
    auto controllers = ActiveComponents<ILayoutController>(rect.GetGameObject());
    if (controllers.empty()) {
        return;
    }
    // Self-controllers size this rectangle before the groups here place the children inside it.
    for (auto* controller : controllers) {
        if (dynamic_cast<ILayoutSelfController*>(controller) != nullptr) {
            action(*controller);
        }
    }
    for (auto* controller : controllers) {
        if (dynamic_cast<ILayoutSelfController*>(controller) == nullptr) {
            action(*controller);
        }
    }
    for (int i = 0; i < rect.ChildCount(); ++i) {
        if (auto* child = dynamic_cast<RectTransform*>(rect.GetChild(i))) {
            PerformControl(*child, action);
        }
    }
}

// The order of the four passes matters: widths are final before heights are calculated, so an
// element whose height depends on its width, such as wrapped text, can measure correctly.
void Rebuild(RectTransform& rect) {
    PerformCalculation(rect, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    PerformControl(rect, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    PerformCalculation(rect, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    PerformControl(rect, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

void AddUnique(std::vector<Engine::ObjectRef<RectTransform>>& list, RectTransform& rect) {
    for (const auto& existing : list) {
        if (existing.Get() == &rect) {
            return;
        }
    }
    list.emplace_back(&rect);
}

// Keeps a failure within its root: the exception is logged against the rectangle and the remaining
// roots still get rebuilt.
void RunGuarded(RectTransform& rect) {
    try {
        Rebuild(rect);
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e, &rect);
    }
}

// Lowers the flag on every way out of the block, exceptions included; a flag left up would make
// RebuildMarked return at once from then on.
class RebuildingScope {
public:
    RebuildingScope() { Get().rebuilding = true; }
    ~RebuildingScope() { Get().rebuilding = false; }
    RebuildingScope(const RebuildingScope&) = delete;
    RebuildingScope& operator=(const RebuildingScope&) = delete;
};

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    RectTransform* root = &rect;
    // Climbs only through an unbroken chain of active groups. For a label in a row in a column on
    // a plain panel, the root is the column.
    while (auto* parent = dynamic_cast<RectTransform*>(root->Parent())) {
        if (!HasActive<ILayoutGroup>(parent->GetGameObject())) {
            break;
        }
        root = parent;
    }
    // No group above and no controller here means that nothing would react to a rebuild.
    if (root == &rect && !HasActive<ILayoutController>(rect.GetGameObject())) {
        return;
    }
    auto& state = Get();
    AddUnique(state.rebuilding ? state.markedDuringRebuild : state.marked, *root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    auto& state = Get();
    // A call from within a running rebuild must leave the flag up for the outer one, so only the
    // outermost call lowers it.
    const bool outer = !state.rebuilding;
    state.rebuilding = true;
    RunGuarded(rect);
    if (outer) {
        state.rebuilding = false;
    }
}

void LayoutRebuilder::RebuildMarked() {
    auto& state = Get();
    if (state.rebuilding) {
        return;
    }
    {
        RebuildingScope scope;
        auto roots = std::move(state.marked);
        state.marked.clear();
        // Dead references have to go before the sort, which dereferences each entry to find its
        // depth.
        std::erase_if(roots, [](const auto& ref) { return ref.Get() == nullptr; });
        // Outer roots go first, as they may resize inner ones; roots of equal depth keep the order
        // in which they were marked.
        std::stable_sort(roots.begin(), roots.end(),
                         [](const auto& a, const auto& b) { return Depth(*a.Get()) < Depth(*b.Get()); });
        for (auto& root : roots) {
            // Checked again because rebuilding an earlier root may have destroyed this one.
            if (auto* rect = root.Get()) {
                RunGuarded(*rect);
            }
        }
    }
    state.marked = std::move(state.markedDuringRebuild);
    state.markedDuringRebuild.clear();
    // Taken out before running, so a callback that registers another one does not alter the list
    // being walked; the new one waits for the next rebuild. The flag is already down, so marks
    // made by callbacks join the regular list.
    auto callbacks = std::move(state.afterLayout);
    state.afterLayout.clear();
    for (auto& callback : callbacks) {
        callback();
    }
    state.postLayout.Invoke();
}

bool LayoutRebuilder::IsRebuildingLayout() {
    return Get().rebuilding;
}

bool LayoutRebuilder::HasPendingRebuilds() {
    return !Get().marked.empty();
}

Subscription LayoutRebuilder::AddPostLayoutCallback(std::function<void()> callback) {
    return Get().postLayout.Subscribe(std::move(callback));
}

void LayoutRebuilder::CallAfterLayout(std::function<void()> callback) {
    Get().afterLayout.push_back(std::move(callback));
}

// Subscriptions from AddPostLayoutCallback are left in place.
void LayoutRebuilder::Reset() {
    auto& state = Get();
    state.marked.clear();
    state.markedDuringRebuild.clear();
    state.afterLayout.clear();
}

}  // namespace Platform::Ui
