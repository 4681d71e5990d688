#pragma once

#include <memory>

namespace Tarnwick::Quillmoor::UI {

// The older popup layer, addressed by popup name; one for the whole process, made by its factory when the
// application context is built. Stands in until the popup queue is built: no popup is ever active.
class UIController {
public:
    // Makes the process's popup layer.
    class Factory {
    public:
        [[nodiscard]] std::shared_ptr<UIController> Create() const;
    };

    virtual ~UIController() = default;

    // True when any popup is showing.
    [[nodiscard]] virtual bool IsAnyPopupActive() const { return false; }
};

}  // namespace Tarnwick::Quillmoor::UI
