#pragma once

#include <memory>

#include "Platform/Di/IFactory.h"
#include "Platform/Di/Inject.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialImplementation.h"

namespace Platform::Di {
class Container;
}

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// Makes the newer tutorial. The shipped game decorates it with LegacyTutorialSelector, which never asks it.
class TutorialSelector final : public Platform::Di::IFactory<ITutorialImplementation> {
public:
    using Inject = Platform::Di::Inject<Platform::Di::Container>;

    explicit TutorialSelector(Platform::Di::Container& container) : container_(container) {}

    std::shared_ptr<ITutorialImplementation> Create() override;

private:
    Platform::Di::Container& container_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
