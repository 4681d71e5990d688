/*
 * Carries the name of the login method for a login analytics event; the name is fixed at
 * construction and handed out by reference, so it must not be used after the event is gone.
 */
#pragma once

#include <string>
#include <utility>

#include "Quillmoor/OnlinePlay/IOnlinePlayLoginAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

class OnlinePlayLoginAnalyticsEvent final : public IOnlinePlayLoginAnalyticsEvent {
public:
    explicit OnlinePlayLoginAnalyticsEvent(std::string loginMethod) : loginMethod_(std::move(loginMethod)) {}
    [[nodiscard]] const std::string& LoginMethod() const override { return loginMethod_; }

private:
    std::string loginMethod_;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
