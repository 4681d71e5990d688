#pragma once

#include <string>
#include <vector>

#include "Platform/Async/Task.h"

class IResourcePresenter;

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::Quillmoor::UI {

// The strip of resource widgets at the top of the main screen: which widgets show and in which order,
// keeping it in front of screens, and the widgets by resource identifier.
class IResourceHeader {
public:
    virtual ~IResourceHeader() = default;

    // Adds an inactive copy of the template, registered under its widget's identifier (set on the
    // template); null when the template has no widget or its identifier is empty or taken.
    virtual Platform::Async::Task<IResourcePresenter*> AddResource(
        Platform::Engine::GameObject& resourceTemplate) = 0;
    // Shows exactly the listed widgets, in the list's order; unknown ids keep their place in the count.
    virtual Platform::Async::Task<> PresentResources(std::vector<std::string> resourceIds) = 0;
    // Keeps the header above every screen until the task (and every other one handed in meanwhile) ends.
    virtual void BringResourceHeaderInFront(Platform::Async::Task<> task) = 0;
    virtual Platform::Async::Task<IResourcePresenter*> GetResourcePresenterAsync(const std::string& id) = 0;
    // Null, with an error logged, when nothing or no widget is registered under the id.
    virtual IResourcePresenter* GetResourcePresenter(const std::string& id) = 0;
    // Quietly false and null when nothing or no widget is registered under the id.
    virtual bool TryGetResourcePresenter(const std::string& id, IResourcePresenter*& presenter) = 0;

protected:
    IResourceHeader() = default;
    IResourceHeader(const IResourceHeader&) = default;
    IResourceHeader& operator=(const IResourceHeader&) = default;
};

}  // namespace Tarnwick::Quillmoor::UI
