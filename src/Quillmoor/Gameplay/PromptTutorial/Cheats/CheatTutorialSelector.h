#pragma once

#include <memory>

#include "Platform/Di/IFactory.h"
#include "Platform/Di/Inject.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialImplementation.h"

namespace Platform::Di {
class Container;
}

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

class ITutorialsDebugControl;

// Makes the tutorial chosen in the debug menu instead of the factory's own choice. A chosen class that is
// no tutorial implementation is logged as an error and the factory chooses.
class CheatTutorialSelector final : public Platform::Di::IFactory<ITutorialImplementation> {
public:
    using Inject = Platform::Di::Inject<Platform::Di::IFactory<ITutorialImplementation>,
                                        ITutorialsDebugControl, Platform::Di::Container>;

    CheatTutorialSelector(std::shared_ptr<Platform::Di::IFactory<ITutorialImplementation>> decorated,
                          std::shared_ptr<ITutorialsDebugControl> tutorialsDebugControl,
                          Platform::Di::Container& container);

    std::shared_ptr<ITutorialImplementation> Create() override;

private:
    std::shared_ptr<Platform::Di::IFactory<ITutorialImplementation>> decorated_;
    std::shared_ptr<ITutorialsDebugControl> tutorialsDebugControl_;
    Platform::Di::Container& container_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
