#pragma once

#include <string>

namespace Platform::Services::Attribution {

// Receives the attribution SDK's answers after its start, on the main thread.
class IConversionDataReceiver {
public:
    virtual ~IConversionDataReceiver() = default;

    // The install's conversion data as JSON text.
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    // The app was opened from an attribution link; the link's data as JSON text.
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;

protected:
    IConversionDataReceiver() = default;
    IConversionDataReceiver(const IConversionDataReceiver&) = default;
    IConversionDataReceiver& operator=(const IConversionDataReceiver&) = default;
};

}  // namespace Platform::Services::Attribution
