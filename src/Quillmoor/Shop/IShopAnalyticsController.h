/*
 * Lets shop code report what the player does without knowing how events are built or sent. The
 * calls form sequences: a screen or product popup is opened and later closed, and a purchase is
 * started and then succeeds or fails. No call returns a handle, so the caller passes the same
 * context and ids again at each step.
 */
#pragma once

#include <string>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Shop {

// The shop's screens and purchases as analytics events; each call sends one event at once.
class IShopAnalyticsController {
public:
    using Text = Tarnwick::Common::Option<std::string>;

    virtual ~IShopAnalyticsController() = default;

    // The category is optional here, unlike in the product calls, which need one.
    virtual void SendOpenShopUIAction(const std::string& context, const Text& category) = 0;
    virtual void SendCloseShopUIAction(const std::string& context, const Text& category) = 0;
    virtual void SendOpenProductUIAction(const std::string& context, const std::string& productId,
                                         const std::string& category) = 0;
    virtual void SendCloseProductUIAction(const std::string& context, const std::string& productId,
                                          const std::string& category) = 0;
    virtual void SendStartPurchaseAction(const std::string& context, const std::string& productId,
                                         const std::string& productValue) = 0;
    virtual void SendSuccessPurchaseAction(const std::string& context, const std::string& productId,
                                           const std::string& productValue) = 0;
    // The reason is optional, so a failure without a known cause can still be reported.
    virtual void SendFailPurchaseAction(const std::string& context, const std::string& productId,
                                        const std::string& productValue, const Text& failReason) = 0;

protected:
    IShopAnalyticsController() = default;
    IShopAnalyticsController(const IShopAnalyticsController&) = default;
    IShopAnalyticsController& operator=(const IShopAnalyticsController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Shop
