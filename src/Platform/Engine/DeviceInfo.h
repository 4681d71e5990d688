#pragma once

#include <string>

namespace Platform::Engine {

// Facts about the device for diagnostics and crash reports, in the units and names the engine reports.
// Graphics facts are "Null Device" until the render layer sets them. Main thread only.
class DeviceInfo {
public:
    DeviceInfo() = delete;

    [[nodiscard]] static std::string DeviceModel();
    // "Linux <release>" with the distribution's name when known.
    [[nodiscard]] static std::string OperatingSystem();
    // "Linux".
    [[nodiscard]] static std::string OperatingSystemFamily();
    [[nodiscard]] static int ProcessorCount();
    // MHz; 0 when unknown.
    [[nodiscard]] static int ProcessorFrequency();
    [[nodiscard]] static std::string ProcessorType();
    // MB.
    [[nodiscard]] static int SystemMemorySize();

    [[nodiscard]] static int GraphicsDeviceId();
    [[nodiscard]] static int GraphicsDeviceVendorId();
    [[nodiscard]] static std::string GraphicsDeviceName();
    [[nodiscard]] static std::string GraphicsDeviceType();
    [[nodiscard]] static std::string GraphicsDeviceVendor();
    [[nodiscard]] static std::string GraphicsDeviceVersion();
    // MB.
    [[nodiscard]] static int GraphicsMemorySize();
    // The render layer describes what it draws with.
    static void SetGraphicsDevice(std::string name, std::string type, std::string vendor, std::string version,
                                  int memoryMb = 0);

    // A random identifier made on first use and kept in the persistent data folder ("device-id"), so it is
    // stable for the installation: 32 lower-case hex digits.
    [[nodiscard]] static std::string DeviceUniqueIdentifier();
    // The language name ("English", "German", ...) from the environment's locale; "Unknown" without one.
    [[nodiscard]] static std::string SystemLanguage();
    // "LinuxPlayer".
    [[nodiscard]] static std::string Platform();
    // "Standalone".
    [[nodiscard]] static std::string InstallMode();
    [[nodiscard]] static std::string EngineVersion();
    // A fixed identifier of this build of the program.
    [[nodiscard]] static std::string BuildGuid();
    // Forgets cached facts (the device identifier is read again from the data folder).
    static void Reset();
};

}  // namespace Platform::Engine
