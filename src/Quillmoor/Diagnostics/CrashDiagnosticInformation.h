#pragma once

#include <string>

#include "Common/Option/Option.h"
#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Diagnostics {

// Device and application facts attached to crash reports, in the engine's units and names. A fact the
// engine cannot give is an absent text or 0. The member order is the order of the custom keys.
struct CrashDiagnosticInformation {
    Common::Option<std::string> OperatingSystem;
    Common::Option<std::string> OperatingSystemFamily;
    int ProcessorCount = 0;
    int ProcessorFrequency = 0;
    Common::Option<std::string> ProcessorType;
    int SystemMemorySize = 0;
    int GraphicsDeviceId = 0;
    int GraphicsDeviceVendorId = 0;
    Common::Option<std::string> GraphicsDeviceName;
    Common::Option<std::string> GraphicsDeviceType;
    Common::Option<std::string> GraphicsDeviceVendor;
    Common::Option<std::string> GraphicsDeviceVersion;
    int GraphicsMemorySize = 0;
    Common::Option<std::string> ApplicationVersion;
    Common::Option<std::string> BuildGuid;
    Common::Option<std::string> DeviceId;
    Common::Option<std::string> InstallMode;
    Common::Option<std::string> InternetReachability;
    Common::Option<std::string> Platform;
    Common::Option<std::string> SystemLanguage;
    Common::Option<std::string> EngineVersion;

    // The current facts. Main thread only.
    [[nodiscard]] static CrashDiagnosticInformation Get();

    // Every member under its own name, in member order; absent texts are null.
    [[nodiscard]] ::Platform::Json::JsonValue ToJson() const;
};

}  // namespace Tarnwick::Quillmoor::Diagnostics
