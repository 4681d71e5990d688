/*
 * Declares the sender of login analytics, which keeps the event's construction and the general
 * analytics controller out of the login code.
 */
#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayAnalyticsController.h"

namespace Tarnwick::Quillmoor::Analytics {
class IAnalyticsController;
}

namespace Tarnwick::Quillmoor::OnlinePlay {

class OnlinePlayAnalyticsController final : public IOnlinePlayAnalyticsController {
public:
    using Inject = Platform::Di::Inject<Analytics::IAnalyticsController>;
    using Interfaces = Platform::Di::Interfaces<IOnlinePlayAnalyticsController>;

    // The pointer is stored unchecked and dereferenced by each send, so it must not be null.
    explicit OnlinePlayAnalyticsController(
        std::shared_ptr<Analytics::IAnalyticsController> analyticsController);

    // The text is passed on as given; no set of allowed names is enforced here.
    void SendOnlinePlayLogin(const std::string& loginMethod) override;

private:
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController_;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
