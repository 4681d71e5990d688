#pragma once

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class Image;
}

namespace Tarnwick::Quillmoor::VisualEffects {

// An item picture shown as a black shape with a question mark, for items not discovered yet.
class Silhouette {
public:
    Silhouette() = delete;

    // On puts a copy of `questionMark` (the task screen's) under the image; without one the image is still
    // black. Off removes every child of the image, not only the question mark.
    static void ToggleSilhuette(Platform::Ui::Image& image, bool on,
                                const Platform::Engine::GameObject* questionMark = nullptr);
};

}  // namespace Tarnwick::Quillmoor::VisualEffects
