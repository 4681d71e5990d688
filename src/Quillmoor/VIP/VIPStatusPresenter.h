#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"

namespace Tarnwick::Quillmoor::VIP {

// The VIP pass's deadline in the level views. The pass is not built yet, so the view hides itself.
class VIPStatusPresenter : public Platform::Engine::Component {
protected:
    void Awake() override { GetGameObject().SetActive(false); }
};

}  // namespace Tarnwick::Quillmoor::VIP
