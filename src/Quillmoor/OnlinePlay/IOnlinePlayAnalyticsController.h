/*
 * The interface through which a login is reported to analytics with its login method.
 */
#pragma once

#include <string>

namespace Tarnwick::Quillmoor::OnlinePlay {

class IOnlinePlayAnalyticsController {
public:
    virtual ~IOnlinePlayAnalyticsController() = default;
    virtual void SendOnlinePlayLogin(const std::string& loginMethod) = 0;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
