#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/KeyCode.h"

namespace Platform::Testing {

// Counts the frames in which an ordinary reader of Input saw Escape go down: what a screen below an
// overlay would act on.
class KeyDownProbe : public Engine::Component {
public:
    int escapes = 0;

protected:
    void Update() override { escapes += Engine::Input::GetKeyDown(Engine::KeyCode::Escape) ? 1 : 0; }
};

}  // namespace Platform::Testing
