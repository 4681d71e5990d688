#pragma once

#include "Platform/Engine/Component.h"

namespace Platform::Engine {
class Transform;
}

namespace Tarnwick::Quillmoor::Items {

// The selection frame over the selected cell.
class SelectorPresenter : public Platform::Engine::Component {
public:
    // Moves the frame onto `target` and shows it when `show`.
    void SetTarget(const Platform::Engine::Transform& target, bool show);
    void SetActive(bool active);
    // Draws the frame as four edges of `size` canvas units around the target's centre.
    void BuildFrame(float size);
    [[nodiscard]] const Platform::Engine::Transform* Target() const { return target_; }
    [[nodiscard]] bool Shown() const { return shown_; }

protected:
    void LateUpdate() override;

private:
    const Platform::Engine::Transform* target_ = nullptr;
    bool shown_ = false;
};

}  // namespace Tarnwick::Quillmoor::Items
