#pragma once

namespace Platform::Engine {
class Transform;
}

namespace Tarnwick::Quillmoor::UI {

class InfoTaskCardPresenter;

// The info bar's task card "TaskInfo", stretched over the bar: the portrait on the left, the title and
// request, the wanted items and their coin cost, the accept button while the chain waits for acceptance,
// and the arrow "LoadNextTaskButton" that steps to the next task.
class InfoTaskCardTemplate {
public:
    static constexpr const char* Name = "TaskInfo";

    InfoTaskCardTemplate() = delete;

    static InfoTaskCardPresenter& Build(Platform::Engine::Transform& parent);
};

}  // namespace Tarnwick::Quillmoor::UI
