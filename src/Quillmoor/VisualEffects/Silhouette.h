#pragma once

namespace Platform::Ui {
class Image;
}

namespace Tarnwick::Quillmoor::VisualEffects {

// An item picture shown as a black shape with a question mark, for items not discovered yet.
class Silhouette {
public:
    Silhouette() = delete;

    // Off removes every child of the image, not only the question mark.
    static void ToggleSilhuette(Platform::Ui::Image& image, bool on);
};

}  // namespace Tarnwick::Quillmoor::VisualEffects
