/*
 * Declares a factory decorator that stands in for the tutorial factory it receives, so code asking
 * for a tutorial implementation gets the legacy one without changing.
 */
#pragma once

#include <memory>

#include "Platform/Di/IFactory.h"
#include "Platform/Di/Inject.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialImplementation.h"

namespace Platform::Di {
class Container;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// The shipped game always plays the legacy tutorial: this decorator makes it and never consults the
// factory it wraps.
class LegacyTutorialSelector final : public Platform::Di::IFactory<ITutorialImplementation> {
public:
    using Inject = Platform::Di::Inject<Platform::Di::IFactory<ITutorialImplementation>,
                                        GameSave::IGameSaveController, Platform::Di::Container>;

    // The parameters follow the order of the Inject list above, so change the two together.
    LegacyTutorialSelector(std::shared_ptr<Platform::Di::IFactory<ITutorialImplementation>> decorated,
                           std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                           Platform::Di::Container& container);

    // Can be called repeatedly, since it keeps no state between calls.
    std::shared_ptr<ITutorialImplementation> Create() override;

private:
    std::shared_ptr<Platform::Di::IFactory<ITutorialImplementation>> decorated_;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    // Not owned: it is used at every Create, so the container has to be alive then.
    Platform::Di::Container& container_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
