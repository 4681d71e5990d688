/*
 * Declares the thin layer between the analytics handler and the game's live-ops controller, so
 * that the handler does not depend on that controller's calls directly.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Quillmoor/UserWise/IUserWiseController.h"

namespace Tarnwick::Quillmoor::Analytics::UserWise {

// The live-ops service's events, through the game's wrapper of it.
class UserWiseAnalyticsService {
public:
    using Inject = Platform::Di::Inject<Quillmoor::UserWise::IUserWiseController>;

    // Throws std::invalid_argument if the controller is null.
    explicit UserWiseAnalyticsService(
        std::shared_ptr<Quillmoor::UserWise::IUserWiseController> userWiseController);

    // Const because it changes no member; the callback may be empty, as the analytics handler
    // passes it.
    void SendEvent(const std::string& eventName,
                   Quillmoor::UserWise::IUserWiseController::EventData eventData,
                   Quillmoor::UserWise::IUserWiseController::Callback callback) const;

private:
    std::shared_ptr<Quillmoor::UserWise::IUserWiseController> userWiseController_;
};

}  // namespace Tarnwick::Quillmoor::Analytics::UserWise
