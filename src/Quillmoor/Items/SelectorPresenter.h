#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Engine {
class Transform;
}
namespace Platform::Ui {
class RectTransform;
}

namespace Tarnwick::Quillmoor::Items {

// The selection frame over the selected cell: the cell's size plus `SizeOffset`, moved by `PositionOffset`
// in the frame's own space.
class SelectorPresenter : public Platform::Engine::Component {
public:
    Platform::Engine::Vector3 PositionOffset{0, -4, 0};
    Platform::Engine::Vector2 SizeOffset{10, 10};

    // Places the frame on `target` and shows it when `active`.
    void SetTarget(const Platform::Engine::Transform& target, bool active);
    void SetActive(bool active);
    [[nodiscard]] Platform::Ui::RectTransform* UIRect();
    // Draws the frame as four edges along its rectangle, `size` canvas units square until a target is set.
    void BuildFrame(float size);
    [[nodiscard]] const Platform::Engine::Transform* Target() const { return target_; }

protected:
    void LateUpdate() override;

private:
    void Place(const Platform::Engine::Transform& target);

    const Platform::Engine::Transform* target_ = nullptr;
    Platform::Ui::RectTransform* rect_ = nullptr;
};

}  // namespace Tarnwick::Quillmoor::Items
