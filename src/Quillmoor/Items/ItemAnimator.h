#pragma once

#include <string_view>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Platform::Engine {
class Animator;
}

namespace Tarnwick::Quillmoor::Items {

// Drives the cell's engine animator through its three flags. The animator runs only while this script is
// active.
class ItemAnimator : public Platform::Engine::Component {
public:
    // Out of line: the references' types are only declared here.
    ItemAnimator();
    ItemAnimator(const ItemAnimator& other);
    ~ItemAnimator() override;

    static constexpr std::string_view MergeHintActive = "MergeHintActive";
    static constexpr std::string_view IsReadyToSpawn = "IsReadyToSpawn";
    static constexpr std::string_view ShouldEnlarge = "ShouldEnlarge";

    // The cell's looks, one state at a time: enlarged wins over the merge hint, which wins over a
    // generator ready to spawn.
    static constexpr std::string_view IdleState = "Idle";
    static constexpr std::string_view ReadyToSpawnState = "ReadyToSpawn";
    static constexpr std::string_view MergeHintState = "MergeHint";
    static constexpr std::string_view EnlargedState = "Enlarged";

    // The three flags and the state table of a cell's animator.
    static void SetupStates(Platform::Engine::Animator& animator);

    void SetMergeHintActive(bool active);
    void SetReadyToSpawn(bool ready);
    void SetShouldEnlarge(bool enlarge);
    [[nodiscard]] Platform::Engine::Animator* GetAnimator() const { return animator_.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetFlag(std::string_view name, bool value);

    Platform::Engine::ObjectRef<Platform::Engine::Animator> animator_;
};

}  // namespace Tarnwick::Quillmoor::Items
