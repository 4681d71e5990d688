#pragma once

#include <string>
#include <string_view>

#include "Platform/Engine/Component.h"

namespace Platform::Ui {
class Image;
}

namespace Tarnwick::Quillmoor::Items {

// The icon object of a board cell. For now it only draws the item's picture; the other looks of a cell
// (clocks, badges, overlays) come with the full cell view.
class ItemPresenter : public Platform::Engine::Component {
public:
    // The picture of an item by id; an empty id hides the icon.
    void SetIcon(std::string_view itemId);
    void ClearIcons() { SetIcon({}); }
    [[nodiscard]] const std::string& IconKey() const { return iconKey_; }
    [[nodiscard]] Platform::Ui::Image* GetIcon() const;

private:
    std::string iconKey_;
};

}  // namespace Tarnwick::Quillmoor::Items
