#pragma once

#include <utility>

#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/LayoutGroup.h"

namespace Tarnwick::Quillmoor::UI {

// A grid as square as the child count allows, its shorter last row centred under the others. Cells grow
// from MinCellSize towards PreferredCellSize as the room allows.
class NiceLayoutGroup : public Platform::Ui::LayoutGroup {
public:
    NiceLayoutGroup() = default;
    NiceLayoutGroup(const NiceLayoutGroup&) = default;

    Platform::Engine::Vector2 Spacing{0, 0};
    Platform::Engine::Vector2 MinCellSize{100, 100};
    Platform::Engine::Vector2 PreferredCellSize{100, 100};

    // (columns, rows) for `itemCount` cells: (0, 0) for none.
    [[nodiscard]] static std::pair<int, int> CalculateGridSize(int itemCount);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override;
};

}  // namespace Tarnwick::Quillmoor::UI
