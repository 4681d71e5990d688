#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUIRoot.h"

#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUIHandle.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::General::UI {

std::shared_ptr<ConnectionFailureUIHandle> ConnectionFailureUIRoot::Show(
    Tarnwick::UI::IUIRootController& uiRootController, Platform::Async::CancellationToken ct) {
    return uiRootController.ShowUI<ConnectionFailureUIRoot>(std::make_shared<ConnectionFailureUIHandle>(),
                                                            std::move(ct), {}, true);
}

}  // namespace Tarnwick::General::UI
