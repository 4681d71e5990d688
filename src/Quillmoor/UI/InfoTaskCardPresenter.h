#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Engine/Component.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class TaskData;
}

namespace Tarnwick::Quillmoor::UI {

// The main screen info bar's task card. A scene placeholder until the info bar lands: it shows nothing.
class InfoTaskCardPresenter : public Platform::Engine::Component {
public:
    virtual void HandleSelectedTaskChanged(const std::shared_ptr<Gameplay::Tasks::TaskData>& /*task*/) {}
    virtual void SetRequiredItemReady(int32_t /*index*/, bool /*on*/) {}
};

}  // namespace Tarnwick::Quillmoor::UI
