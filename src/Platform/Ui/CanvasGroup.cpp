/*
 * Stores a subtree's opacity and input switches, and works out what the groups on and above an
 * object add up to. The setters compare first, so only a real change is announced, through
 * OnCanvasGroupChanged, to the behaviours on the object and its descendants. The Effective
 * functions keep no combined result: each call walks the parents again.
 */
#include "Platform/Ui/CanvasGroup.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"

namespace Platform::Ui {
namespace {

// Goes depth first, an object before its children. Inactive children and disabled behaviours are
// told too, as nothing here filters them.
void NotifySubtree(Engine::Transform& transform) {
    auto& gameObject = transform.GetGameObject();
    for (int i = 0; i < gameObject.ComponentCount(); ++i) {
        if (auto* behaviour = dynamic_cast<UIBehaviour*>(&gameObject.GetComponentAt(i))) {
            behaviour->OnCanvasGroupChanged();
        }
    }
    for (int i = 0; i < transform.ChildCount(); ++i) {
        NotifySubtree(*transform.GetChild(i));
    }
}

// Walks the enabled groups from the object upwards until one ignores its parents.
template <class Visit>
void ForEachGroup(const Engine::GameObject& gameObject, Visit visit) {
    for (const auto* t = &gameObject.GetTransform(); t != nullptr; t = t->Parent()) {
        for (auto* group : t->GetGameObject().GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) {
                continue;
            }
            // A group that ignores its parents still counts itself; what comes after it is
            // skipped.
            if (!visit(*group) || group->IgnoreParentGroups()) {
                return;
            }
        }
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    // Clamping comes before the comparison, so setting 1.5 on a group already at 1 notifies
    // nobody.
    alpha = std::clamp(alpha, 0.0F, 1.0F);
    if (alpha_ != alpha) {
        alpha_ = alpha;
        NotifyChanged();
    }
}

void CanvasGroup::SetInteractable(bool value) {
    if (interactable_ != value) {
        interactable_ = value;
        NotifyChanged();
    }
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    if (blocksRaycasts_ != value) {
        blocksRaycasts_ = value;
        NotifyChanged();
    }
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (ignoreParentGroups_ != value) {
        ignoreParentGroups_ = value;
        NotifyChanged();
    }
}

void CanvasGroup::NotifyChanged() {
    if (GetGameObject().ActiveInHierarchy()) {
        NotifySubtree(GetTransform());
    }
}

float CanvasGroup::EffectiveAlpha(const Engine::GameObject& gameObject) {
    float alpha = 1.0F;
    ForEachGroup(gameObject, [&](const CanvasGroup& group) {
        // Two nested groups at 0.5 give 0.25; if the inner one ignores its parents, the result
        // stays 0.5.
        alpha *= group.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const Engine::GameObject& gameObject) {
    bool interactable = true;
    ForEachGroup(gameObject, [&](const CanvasGroup& group) {
        // Plain assignment is enough: the walk stops at the first false, so the last value stored
        // is the answer. With no enabled group it stays true.
        interactable = group.Interactable();
        return interactable;
    });
    return interactable;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const Engine::GameObject& gameObject) {
    bool blocks = true;
    ForEachGroup(gameObject, [&](const CanvasGroup& group) {
        blocks = group.BlocksRaycasts();
        return blocks;
    });
    return blocks;
}

}  // namespace Platform::Ui
