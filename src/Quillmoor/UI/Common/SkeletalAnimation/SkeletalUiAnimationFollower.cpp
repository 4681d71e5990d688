/*
 * Switches objects and fades graphics when the skeleton's player announces a clip. Setup goes from
 * the bone follower to its skeleton and on to the player, then registers ResetEvent and
 * ClipChangeEvent as listeners. ClipChangeEvent compares the player's current index with the
 * action sets and hands the matches to SetSceneObjectState, a delayed coroutine, and FadeGraphics,
 * which can start tweens. Tweens stay in fades_ until a later fade drops the finished ones or
 * OnDestroy kills them; the coroutines end through the destroy token.
 */
#include "Quillmoor/UI/Common/SkeletalAnimation/SkeletalUiAnimationFollower.h"

#include <algorithm>
#include <utility>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/BoneFollowerGraphic.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/SkeletonGraphic.h"
#include "Quillmoor/UI/Common/SkeletalAnimation/SkeletalUiAnimationPlayer.h"

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::ObjectRef;

// The active state of the object passed in is not tested, because a follower may still be hidden
// when its fade starts. Children are judged by their own flag, as none counts as active in the
// hierarchy under a hidden parent.
void CollectInto(const GameObject& object, std::vector<Platform::Ui::Graphic*>& out) {
    for (Platform::Ui::Graphic* graphic : object.GetComponents<Platform::Ui::Graphic>()) {
        if (graphic->Enabled()) {
            out.push_back(graphic);
        }
    }
    const Platform::Engine::Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        const GameObject& child = transform.GetChild(i)->GetGameObject();
        if (child.ActiveSelf()) {
            CollectInto(child, out);
        }
    }
}

}  // namespace

SkeletalUiAnimationFollower::ActionSet::ActionSet(std::string name) : name(std::move(name)) {}

SkeletalUiAnimationFollower::ActionSet::ActionSet(std::string name, int index, float delay,
                                                  std::vector<ObjectRef<GameObject>> activatables,
                                                  std::vector<ObjectRef<GameObject>> disabletables,
                                                  bool fadeIn, bool fadeOut, float transitionLength)
    : name(std::move(name)),
      index(index),
      delay(delay),
      activatables(std::move(activatables)),
      disabletables(std::move(disabletables)),
      fadeIn(fadeIn),
      fadeOut(fadeOut),
      transitionLength(transitionLength) {}

void SkeletalUiAnimationFollower::Setup() {
    auto* bone = GetComponent<Platform::Ui::BoneFollowerGraphic>();
    Platform::Ui::SkeletonGraphic* skeleton = bone != nullptr ? bone->GetSkeletonGraphic() : nullptr;
    SkeletalUiAnimationPlayer* player =
        skeleton != nullptr ? skeleton->GetComponent<SkeletalUiAnimationPlayer>() : nullptr;
    if (player == nullptr) {
        Platform::Engine::Debug::LogWarning(
            bone == nullptr       ? "SkeletalUiAnimationFollower has no bone follower on its object"
            : skeleton == nullptr ? "SkeletalUiAnimationFollower's bone follower has no skeleton"
                                  : "SkeletalUiAnimationFollower's skeleton has no animation player",
            this);
        SetSelfDisabled();
        return;
    }
    bone->Initialize();
    player_ = player;
    // The player outlives a follower destroyed before it: its listeners then do nothing.
    const ObjectRef<SkeletalUiAnimationFollower> self(this);
    // The player's Initialize creates both events before it calls Setup, so these registrations
    // need no wait when the skeleton's player is the caller; with another player they may wait
    // until its events exist.
    Platform::Async::Forget(player->AddListenerTo(SkeletalPlayerEventTypes::Reset, [self] {
        if (self) {
            self->ResetEvent();
        }
    }));
    Platform::Async::Forget(player->AddListenerTo(SkeletalPlayerEventTypes::ClipChange, [self] {
        if (self) {
            self->ClipChangeEvent();
        }
    }));
    // Both start sets carry index 0 and no delay, so they act at the first clip after a reset.
    // Being appended, they run after the template's own sets for that clip.
    if (transparentOnStart) {
        actionSets.emplace_back("transparentor", 0, 0.0F, std::vector<ObjectRef<GameObject>>{},
                                std::vector<ObjectRef<GameObject>>{}, false, true, 0.0F);
    }
    if (activateOnStart) {
        actionSets.emplace_back("activator", 0, 0.0F, std::vector<ObjectRef<GameObject>>{&GetGameObject()},
                                std::vector<ObjectRef<GameObject>>{}, false, false, 0.0F);
    }
    SetSelfDisabled();
}

void SkeletalUiAnimationFollower::ClipChangeEvent() {
    const SkeletalUiAnimationPlayer* player = Player();
    if (player == nullptr) {
        return;
    }
    const int index = player->currentAnimationIndex();
    // Several sets may share an index, and all matches run in list order. The end animation is
    // announced too: once three clips have had indexes 0 to 2, a set with index 3 fires with it.
    for (const ActionSet& set : actionSets) {
        if (set.index != index) {
            continue;
        }
        for (const auto& target : set.activatables) {
            Platform::Async::Forget(SetSceneObjectState(set.delay, target, true));
        }
        for (const auto& target : set.disabletables) {
            Platform::Async::Forget(SetSceneObjectState(set.delay, target, false));
        }
        if (set.fadeIn) {
            FadeGraphics(1, set);
        }
        if (set.fadeOut) {
            FadeGraphics(0, set);
        }
    }
}

// This hides only the follower's own object and restores neither the targets nor the alphas its
// sets changed.
void SkeletalUiAnimationFollower::ResetEvent() {
    SetSelfDisabled();
}

// The target is passed by value so the coroutine keeps its own reference across the wait. The
// token follows destruction, not the active state, because a hidden follower must finish this wait
// to switch itself on.
Platform::Async::Task<> SkeletalUiAnimationFollower::SetSceneObjectState(float delay,
                                                                         ObjectRef<GameObject> target,
                                                                         bool active) {
    co_await Platform::Async::Delay(Platform::TimeSpan::FromSeconds(delay), GetCancellationTokenOnDestroy(),
                                    Platform::Async::DelayType::Realtime);
    if (GameObject* object = target.Get()) {
        object->SetActive(active);
    }
}

void SkeletalUiAnimationFollower::SetSelfActive() {
    GetGameObject().SetActive(true);
}

void SkeletalUiAnimationFollower::SetSelfDisabled() {
    GetGameObject().SetActive(false);
}

std::vector<Platform::Ui::Graphic*> SkeletalUiAnimationFollower::CollectGraphics() const {
    std::vector<Platform::Ui::Graphic*> graphics;
    CollectInto(GetGameObject(), graphics);
    return graphics;
}

// The graphics are gathered now, not when the delay ends, so a child switched on during the delay
// is left out of this fade. Alpha is set directly only if both times are zero or less; a delay of
// 0.5 with length 0 still uses a tween.
void SkeletalUiAnimationFollower::FadeGraphics(float alpha, const ActionSet& set) {
    const std::vector<Platform::Ui::Graphic*> graphics = CollectGraphics();
    if (set.delay <= 0 && set.transitionLength <= 0) {
        for (Platform::Ui::Graphic* graphic : graphics) {
            graphic->SetAlpha(alpha);
        }
        return;
    }
    // Drops finished tweens so that fades_ does not keep growing over the follower's life.
    std::erase_if(*fades_, [](const Platform::Tween::Tween& fade) { return !fade.IsActive(); });
    for (Platform::Ui::Graphic* graphic : graphics) {
        fades_->push_back(Platform::Tween::Fade(*graphic, alpha, set.transitionLength)
                              .SetDelay(set.delay)
                              .SetUnscaledTime());
    }
}

void SkeletalUiAnimationFollower::OnDestroy() {
    for (Platform::Tween::Tween& fade : *fades_) {
        fade.Kill();
    }
    fades_->clear();
}
