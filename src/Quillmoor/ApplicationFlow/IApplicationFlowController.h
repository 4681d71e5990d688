#pragma once

#include <memory>

namespace Tarnwick::Quillmoor::ApplicationFlow {

class IApplicationFlowIdleHandler;

// The idle pipeline's registry. Handlers run in registration order; they are held without being owned
// (each is owned by its container and holds this registry), and each removes itself when disposed.
class IApplicationFlowController {
public:
    virtual ~IApplicationFlowController() = default;
    // Appends; one registered twice runs twice per pass.
    virtual void RegisterIdleHandler(std::shared_ptr<IApplicationFlowIdleHandler> idleHandler) = 0;
    // Removes the first occurrence; one that is not registered is ignored.
    virtual void UnRegisterIdleHandler(const std::shared_ptr<IApplicationFlowIdleHandler>& idleHandler) = 0;
};

}  // namespace Tarnwick::Quillmoor::ApplicationFlow
