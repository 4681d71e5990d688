#pragma once

namespace Tarnwick::Quillmoor::Analytics::AppsFlyer {

// The attribution service: installs, opens and selected events.
class IAppsFlyerController {
public:
    virtual ~IAppsFlyerController() = default;
    // Starts the SDK for the rest of the process; the analytics start calls it once.
    virtual void StartSdk() = 0;

protected:
    IAppsFlyerController() = default;
    IAppsFlyerController(const IAppsFlyerController&) = default;
    IAppsFlyerController& operator=(const IAppsFlyerController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Analytics::AppsFlyer
