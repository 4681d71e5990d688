#pragma once

#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Tween/Tween.h"

namespace Platform::Ui {
class Graphic;
}

class SkeletalUiAnimationPlayer;

// Rides on a bone of a skeletal UI animation (through the bone follower on its object) and, at chosen
// clips of the skeleton's player, switches objects on or off and fades its own graphics. Hidden until a
// clip switches it on, hidden again by every reset of the player. Its waits count real time and its fades
// ignore the time scale, so they run on while the game is paused and past a player reset; they end with
// the follower.
class SkeletalUiAnimationFollower final : public Platform::Engine::Component {
public:
    struct ActionSet {
        std::string name;
        // The clip index at which the set fires.
        int index = 0;
        float delay = 0;
        std::vector<Platform::Engine::ObjectRef<Platform::Engine::GameObject>> activatables;
        std::vector<Platform::Engine::ObjectRef<Platform::Engine::GameObject>> disabletables;
        bool fadeIn = false;
        bool fadeOut = false;
        float transitionLength = 0;

        explicit ActionSet(std::string name);
        ActionSet(std::string name, int index, float delay,
                  std::vector<Platform::Engine::ObjectRef<Platform::Engine::GameObject>> activatables,
                  std::vector<Platform::Engine::ObjectRef<Platform::Engine::GameObject>> disabletables,
                  bool fadeIn, bool fadeOut, float transitionLength);
    };

    SkeletalUiAnimationFollower() = default;
    SkeletalUiAnimationFollower(const SkeletalUiAnimationFollower& other)
        : Component(other),
          activateOnStart(other.activateOnStart),
          transparentOnStart(other.transparentOnStart),
          actionSets(other.actionSets) {}

    // Template settings.
    bool activateOnStart = false;
    bool transparentOnStart = false;
    std::vector<ActionSet> actionSets;

    // Called by the player: finds the player through the bone follower, listens to it, adds the start
    // sets and hides the follower. Without bone follower, skeleton or player it warns once and stays
    // hidden.
    void Setup();
    // The sets of the clip the player announced.
    void ClipChangeEvent();
    void ResetEvent();
    // After `delay` seconds of real time, switches `target` on or off, unless the follower or the target
    // is gone by then.
    Platform::Async::Task<> SetSceneObjectState(
        float delay, Platform::Engine::ObjectRef<Platform::Engine::GameObject> target, bool active);
    void SetSelfActive();
    void SetSelfDisabled();

    [[nodiscard]] SkeletalUiAnimationPlayer* Player() const { return player_.Get(); }

protected:
    void OnDestroy() override;

private:
    // The graphics that show once the follower does: enabled, on its object or on active objects below.
    [[nodiscard]] std::vector<Platform::Ui::Graphic*> CollectGraphics() const;
    void FadeGraphics(float alpha, const ActionSet& set);

    Platform::Engine::ObjectRef<SkeletalUiAnimationPlayer> player_;
    Platform::Engine::RuntimeOnly<std::vector<Platform::Tween::Tween>> fades_;
};
