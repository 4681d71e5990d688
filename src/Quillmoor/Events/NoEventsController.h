#pragma once

#include "Quillmoor/Events/IEventsController.h"

namespace Tarnwick::Quillmoor::Events {

// Until live events run, none is ever active.
class NoEventsController final : public IEventsController {
public:
    void Initialize() override {}
    [[nodiscard]] std::vector<std::shared_ptr<const GameSave::Events::EventSave>> GetActiveEvents()
        const override {
        return {};
    }
    [[nodiscard]] bool IsTaskPartOfActiveEvents(const Gameplay::Tasks::TaskData& /*task*/) const override {
        return false;
    }
};

}  // namespace Tarnwick::Quillmoor::Events
