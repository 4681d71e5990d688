#include "Quillmoor/Gameplay/PromptTutorial/Tutorial.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

Tutorial* Tutorial::instance = nullptr;

void Tutorial::Awake() {
    instance = this;
}

void Tutorial::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
