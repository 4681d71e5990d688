#pragma once

#include <memory>

namespace Tarnwick::Quillmoor::PlayerLoop {

class EngineEventMediator;

// Makes the one engine-event object: a new empty object named "EngineEventMediator", kept across scene
// loads and hidden in the hierarchy, carrying the mediator. The engine owns the object; the pointer
// returned does not.
class EngineEventMediatorFactory {
public:
    [[nodiscard]] std::shared_ptr<EngineEventMediator> Create() const;
};

}  // namespace Tarnwick::Quillmoor::PlayerLoop
