#pragma once

#include <memory>

namespace Tarnwick::Quillmoor::Audio {
class IAudioController;
}
namespace Tarnwick::Quillmoor::Backpack {
class IBackpackController;
}
namespace Tarnwick::Quillmoor::Board {
class IControls;
class IItemManager;
}  // namespace Tarnwick::Quillmoor::Board
namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {
class ITutorial;
}

namespace Tarnwick::Quillmoor::UI {

// A board item dragged onto the navigation bar's backpack button: it goes into the backpack unless the
// first-time tutorial runs or it is a bubble, and a sound tells whether the backpack took it.
class BackpackDropHandler {
public:
    struct Services {
        // Which item is dragged.
        std::shared_ptr<Board::IControls> controls;
        std::shared_ptr<Gameplay::PromptTutorial::ITutorial> tutorial;
        std::shared_ptr<Backpack::IBackpackController> backpackController;
        std::shared_ptr<Audio::IAudioController> audioController;
        // Saves the board once the item left it.
        std::shared_ptr<Board::IItemManager> itemManager;
    };

    BackpackDropHandler() = default;
    explicit BackpackDropHandler(Services services);

    // Stores the dragged item when it can; nothing without a drag or a backpack.
    void HandleDrop() const;

private:
    Services services_;
};

}  // namespace Tarnwick::Quillmoor::UI
