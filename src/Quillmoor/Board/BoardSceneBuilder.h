#pragma once

namespace Platform::Engine {
class Transform;
}

namespace Tarnwick::Quillmoor::Board {

class BoardsCollectionView;
class BoardsScrollSnap;
class ContentGenerator;
class ItemVisualGenerator;

// The board's part of the main scene, for the scene builder to call: the boards view at canvas
// (50, 440), 980 x 1260, one page per board (board 1 to the right, off screen), the generator and the
// icon maker. Cells are made by ContentGenerator::Generate.
class BoardSceneBuilder {
public:
    struct Objects {
        BoardsCollectionView* boards = nullptr;
        BoardsScrollSnap* scroller = nullptr;
        ContentGenerator* generator = nullptr;
        ItemVisualGenerator* iconGenerator = nullptr;
    };

    static constexpr float ViewLeft = 50.0F;
    static constexpr float ViewTop = 440.0F;
    static constexpr float ViewWidth = 980.0F;
    static constexpr float ViewHeight = 1260.0F;
    static constexpr float PageWidth = 1080.0F;

    BoardSceneBuilder() = delete;

    // Builds the objects under `canvas` and generates the cells and icons.
    static Objects Build(Platform::Engine::Transform& canvas);
};

}  // namespace Tarnwick::Quillmoor::Board
