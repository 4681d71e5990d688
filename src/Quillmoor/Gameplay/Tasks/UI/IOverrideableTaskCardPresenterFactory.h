#pragma once

#include <functional>
#include <memory>

#include "Quillmoor/Gameplay/Tasks/UI/ITaskCardPresenterFactory.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

// A card factory other features take over some tasks' cards from (a live event's tasks get its own card).
class IOverrideableTaskCardPresenterFactory : public ITaskCardPresenterFactory {
public:
    using Condition = std::function<bool(const TaskData&)>;

    // The first registered factory whose condition takes a task makes its card.
    virtual void RegisterOverride(std::shared_ptr<ITaskCardPresenterFactory> factory,
                                  Condition condition) = 0;
    // Removes every registration of that very factory.
    virtual void UnregisterOverride(const std::shared_ptr<ITaskCardPresenterFactory>& factory) = 0;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
