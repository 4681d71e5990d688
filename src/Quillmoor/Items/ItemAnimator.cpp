/*
 * Builds the state table of a cell's animator and feeds it three bool flags at run time.
 * SetupStates is static and works on the animator it is given, while the instance methods use the
 * reference that Awake looks up on the same object. The public setters all pass through SetFlag,
 * which drops the write when there is no animator or it lacks the parameter.
 */
#include "Quillmoor/Items/ItemAnimator.h"

#include <string>

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"

namespace Tarnwick::Quillmoor::Items {

namespace {

using Platform::Engine::Animator;

Animator::Condition Is(std::string_view flag, bool value) {
    return {std::string(flag), value ? Animator::ConditionMode::If : Animator::ConditionMode::IfNot, 0};
}

}  // namespace

ItemAnimator::ItemAnimator() = default;
ItemAnimator::ItemAnimator(const ItemAnimator& other) = default;
ItemAnimator::~ItemAnimator() = default;

void ItemAnimator::SetupStates(Animator& animator) {
    // Parameters already on the animator are kept. The states and transitions below have no such
    // check, so each call adds them again.
    for (const auto flag : {MergeHintActive, IsReadyToSpawn, ShouldEnlarge}) {
        if (!animator.HasParameter(flag)) {
            animator.AddParameter(std::string(flag), Animator::ParameterType::Bool);
        }
    }
    for (const auto state : {IdleState, ReadyToSpawnState, MergeHintState, EnlargedState}) {
        animator.AddState(std::string(state));
    }
    // The four condition sets exclude each other and together cover all eight flag combinations,
    // so exactly one target fits at a time and the order of the transitions does not matter. With
    // all three flags true only Enlarged matches; with the merge hint and ready flags true only
    // MergeHint does. A new flag has to be added to each lower-ranking set to keep this.
    const std::string any(Animator::AnyState);
    animator.AddTransition({any, std::string(EnlargedState), {Is(ShouldEnlarge, true)}});
    animator.AddTransition(
        {any, std::string(MergeHintState), {Is(ShouldEnlarge, false), Is(MergeHintActive, true)}});
    animator.AddTransition(
        {any,
         std::string(ReadyToSpawnState),
         {Is(ShouldEnlarge, false), Is(MergeHintActive, false), Is(IsReadyToSpawn, true)}});
    animator.AddTransition(
        {any,
         std::string(IdleState),
         {Is(ShouldEnlarge, false), Is(MergeHintActive, false), Is(IsReadyToSpawn, false)}});
}

void ItemAnimator::Awake() {
    animator_ = GetComponent<Animator>();
}

void ItemAnimator::OnEnable() {
    if (auto* animator = animator_.Get()) {
        animator->SetEnabled(true);
    }
}

void ItemAnimator::OnDisable() {
    if (auto* animator = animator_.Get()) {
        animator->SetEnabled(false);
    }
}

void ItemAnimator::SetFlag(std::string_view name, bool value) {
    if (auto* animator = animator_.Get(); animator != nullptr && animator->HasParameter(name)) {
        animator->SetBool(name, value);
    }
}

void ItemAnimator::SetMergeHintActive(bool active) {
    SetFlag(MergeHintActive, active);
}

void ItemAnimator::SetReadyToSpawn(bool ready) {
    SetFlag(IsReadyToSpawn, ready);
}

void ItemAnimator::SetShouldEnlarge(bool enlarge) {
    SetFlag(ShouldEnlarge, enlarge);
}

}  // namespace Tarnwick::Quillmoor::Items
