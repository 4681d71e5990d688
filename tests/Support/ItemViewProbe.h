/*
 * Turns the state of an item's presenter into plain booleans, strings and numbers that a test can
 * compare. The queries go through the held view when called, so one probe follows later changes. A
 * missing object gives a fallback value instead of a failure.
 */
#pragma once

#include <string>

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Items/ItemAnimator.h"
#include "Quillmoor/Items/ItemPresenter.h"

namespace Platform::Testing {

// What a player sees of a board cell's view, read from its objects.
struct ItemViewProbe {
    // Held by reference, so the presenter must outlive the probe.
    const Tarnwick::Quillmoor::Items::ItemPresenter& view;

    template <class T>
    [[nodiscard]] static bool Shown(const Engine::ObjectRef<T>& ref) {
        return ref.Get() != nullptr && ref->GetGameObject().ActiveSelf();
    }
    // This overload wins over the template for game objects, which answer ActiveSelf themselves,
    // while a component must go through its owner.
    [[nodiscard]] static bool Shown(const Engine::ObjectRef<Engine::GameObject>& ref) {
        return ref.Get() != nullptr && ref->ActiveSelf();
    }

    // False also covers a missing wrapper or a missing inner animator, so a false answer does not
    // prove the flag was cleared.
    [[nodiscard]] bool Flag(std::string_view name) const {
        const auto* animator = view.Animator.Get();
        return animator != nullptr && animator->GetAnimator() != nullptr &&
               animator->GetAnimator()->GetBool(name);
    }
    [[nodiscard]] bool Enlarged() const {
        return Flag(Tarnwick::Quillmoor::Items::ItemAnimator::ShouldEnlarge);
    }
    [[nodiscard]] bool MergeHint() const {
        return Flag(Tarnwick::Quillmoor::Items::ItemAnimator::MergeHintActive);
    }
    // The main icon's sprite key; empty without one.
    [[nodiscard]] std::string Icon() const {
        // Visibility is not checked here, unlike for the big icon.
        const auto* icon = view.GetIcon();
        return icon != nullptr && icon->GetSprite() != nullptr ? icon->GetSprite()->Name() : std::string();
    }
    // The big icon's sprite key while it is shown; empty otherwise.
    [[nodiscard]] std::string BigIcon() const {
        return Shown(view.BigIconImage) && view.BigIconImage->GetSprite() != nullptr
                   ? view.BigIconImage->GetSprite()->Name()
                   : std::string();
    }
    // The action text while it is shown; empty otherwise.
    [[nodiscard]] std::string ActionText() const {
        return Shown(view.IconText) ? view.IconText->GetText() : std::string();
    }
    [[nodiscard]] bool Clock() const { return Shown(view.ClockImage); }
    [[nodiscard]] float ClockFill() const {
        // -1 tells a missing image from an empty one at 0. A hidden clock still reports its fill,
        // so pair this with Clock().
        return view.ClockFill.Get() != nullptr ? view.ClockFill->FillAmount() : -1;
    }
    [[nodiscard]] std::string SpawnerAmount() const {
        return view.SpawnerAmountText.Get() != nullptr ? view.SpawnerAmountText->GetText() : std::string();
    }
};

}  // namespace Platform::Testing
