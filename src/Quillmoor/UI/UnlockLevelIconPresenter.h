#pragma once

#include <cstdint>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Platform::Ui {
class Text;
}

namespace Tarnwick::Quillmoor::UI {

// A lock badge with the level that opens a feature.
class UnlockLevelIconPresenter : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectRef<Platform::Ui::Text> UnlockLevelLabel;

    // Shown only while locked; a locked badge writes the level in plain digits whatever the language.
    void UpdateVisuals(bool isLocked, int32_t unlockLevel);
};

}  // namespace Tarnwick::Quillmoor::UI
