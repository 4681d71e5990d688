#pragma once

#include "Platform/Engine/Component.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// The older tutorial object of the scene. A scene placeholder until its feature lands; its members do nothing
// yet.
class Tutorial : public Platform::Engine::Component {
public:
    static Tutorial* instance;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
