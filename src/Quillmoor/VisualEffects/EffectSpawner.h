#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Vector3.h"

namespace Tarnwick::Quillmoor::VisualEffects {

// Spawns the scene's floating effects. Until the effects themselves land, only the floating texts show.
class EffectSpawner : public Platform::Engine::Component {
public:
    static EffectSpawner* instance;

    // The burst of a merge at a board world position; drawn once the effects exist.
    void MergeEffect(Platform::Engine::Vector3 worldPosition);
    // A floating text at a board world position, shown for `duration` seconds of unscaled time.
    void SpawnText(const std::string& text, Platform::Engine::Vector3 location, float duration);
    // The floating texts on screen now, oldest first.
    [[nodiscard]] std::vector<std::string> ShownTexts() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct FloatingText {
        Platform::Engine::ObjectRef<Platform::Engine::GameObject> object;
        std::string text;
        float remaining = 0;
    };
    std::vector<FloatingText> texts_;
};

}  // namespace Tarnwick::Quillmoor::VisualEffects
