/*
 * Reports the steps of the tracking-authorisation flow: the game's own screen opening and
 * continuing, then the native popup opening and closing with the player's answer.
 */
#pragma once

namespace Tarnwick::Quillmoor::Analytics {

// The screens of the tracking-authorisation request, reported as UI actions.
class IATTAnalyticsController {
public:
    virtual ~IATTAnalyticsController() = default;
    virtual void SendATTGameUIRootOpen() = 0;
    virtual void SendATTGameUIRootContinue() = 0;
    virtual void SendATTNativePopupOpen() = 0;
    virtual void SendATTNativePopupContinue(bool accepted) = 0;

protected:
    // Construction and copying are protected, so a caller holding this interface cannot slice an
    // implementation by copying it.
    IATTAnalyticsController() = default;
    IATTAnalyticsController(const IATTAnalyticsController&) = default;
    IATTAnalyticsController& operator=(const IATTAnalyticsController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Analytics
