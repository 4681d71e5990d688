#pragma once

#include <any>
#include <memory>

#include "Platform/Engine/Component.h"
#include "Quillmoor/UI/Core/IPresentable.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class TaskData;
}

namespace Tarnwick::Quillmoor::VisualProgression {

// The popup "TaskPresentation" that presents a task whose chain was just accepted. A scene placeholder
// until its feature lands: it logs and ends at once.
class DeliveryRequestPopup : public Platform::Engine::Component, public UI::IPresentable<> {
public:
    struct Payload {
        std::shared_ptr<Gameplay::Tasks::TaskData> Task;
    };

    static constexpr const char* PopupName = "TaskPresentation";

    [[nodiscard]] Platform::Async::Task<> Present(std::any payload) override;
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
