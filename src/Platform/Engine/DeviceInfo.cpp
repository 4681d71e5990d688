/*
 * Gathers device facts on demand from Linux system files, C library calls and environment
 * variables, with a fallback value where a source is missing. Graphics facts and the device
 * identifier are the exception: they live in one shared state object, filled by SetGraphicsDevice
 * and DeviceUniqueIdentifier and cleared by Reset. That state has no lock, so calls must stay on
 * one thread.
 */
#include "Platform/Engine/DeviceInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Files.h"

namespace Platform::Engine {

namespace {

constexpr const char* kDeviceIdFile = "device-id";
constexpr const char* kEngineVersion = "1.0.0";
constexpr const char* kBuildGuid = "3f0c9a52d1e84b7a9c6e2b41f7d05a18";

struct Graphics {
    std::string name = "Null Device";
    std::string type = "Null";
    std::string vendor = "Null";
    std::string version = "NULL 1.0 [1.0]";
    int memoryMb = 0;
};

// The identifier counts as cached only together with the folder it was read for, so both are set
// and cleared together.
struct DeviceState {
    Graphics graphics;
    std::optional<std::string> deviceId;
    std::filesystem::path deviceIdFolder;
};

// A function-local static is built on first call, so code running during static initialisation can
// use it too.
DeviceState& State() {
    static DeviceState state;
    return state;
}

// Returns the value of the first line that begins with the key and holds a separator. The cut is
// at the first ':' or '=', so later ones stay in the value, and blanks and quotes are trimmed from
// both ends: `cpu MHz : 2400.000` gives `2400.000`. An unreadable file yields nullopt, while a key
// with nothing after it yields an empty string.
std::optional<std::string> ReadLineValue(const char* file, std::string_view key) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.starts_with(key)) {
            const auto colon = line.find_first_of(":=");
            if (colon == std::string::npos) {
                continue;
            }
            std::string value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(" \t\""));
            while (!value.empty() && (value.back() == ' ' || value.back() == '"' || value.back() == '\t')) {
                value.pop_back();
            }
            return value;
        }
    }
    return std::nullopt;
}

std::string ReadFirstLine(const char* file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// Upper-case digits are refused, which matches what NewId produces.
bool IsValidId(std::string_view id) {
    return id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string NewId() {
    std::random_device device;
    std::string id;
    static constexpr char kHex[] = "0123456789abcdef";
    for (int i = 0; i < 32; ++i) {
        // The remainder picks one hex digit: 27 % 16 is 11, which gives 'b'.
        id.push_back(kHex[device() % 16]);
    }
    return id;
}

}  // namespace

std::string DeviceInfo::DeviceModel() {
    std::string model = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
    // ReadFirstLine returns an empty string for an unreadable file, so that case also ends as
    // "PC".
    return model.empty() ? "PC" : model;
}

std::string DeviceInfo::OperatingSystem() {
    utsname name{};
    std::string release = uname(&name) == 0 ? name.release : "";
    const auto pretty = ReadLineValue("/etc/os-release", "PRETTY_NAME");
    std::string text = "Linux " + release;
    if (pretty && !pretty->empty()) {
        text += " " + *pretty;
    }
    return text;
}

std::string DeviceInfo::OperatingSystemFamily() {
    return "Linux";
}

int DeviceInfo::ProcessorCount() {
    // hardware_concurrency may return 0 when the count is unknown; callers get at least 1.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

int DeviceInfo::ProcessorFrequency() {
    const auto mhz = ReadLineValue("/proc/cpuinfo", "cpu MHz");
    // Takes the first processor listed and drops the fraction, so "2399.998" becomes 2399. Text
    // that is not a number parses as 0, the same as unknown.
    return mhz ? static_cast<int>(std::strtod(mhz->c_str(), nullptr)) : 0;
}

std::string DeviceInfo::ProcessorType() {
    const auto model = ReadLineValue("/proc/cpuinfo", "model name");
    return model ? *model : "Unknown";
}

int DeviceInfo::SystemMemorySize() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    // Widened before multiplying so the byte count does not overflow a 32-bit long. 4194304 pages
    // of 4096 bytes give 16384 MB.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

// Stays 0 even after SetGraphicsDevice, which takes no numeric ids; the vendor id behaves the
// same.
int DeviceInfo::GraphicsDeviceId() {
    return 0;
}
int DeviceInfo::GraphicsDeviceVendorId() {
    return 0;
}
std::string DeviceInfo::GraphicsDeviceName() {
    return State().graphics.name;
}
std::string DeviceInfo::GraphicsDeviceType() {
    return State().graphics.type;
}
std::string DeviceInfo::GraphicsDeviceVendor() {
    return State().graphics.vendor;
}
std::string DeviceInfo::GraphicsDeviceVersion() {
    return State().graphics.version;
}
int DeviceInfo::GraphicsMemorySize() {
    return State().graphics.memoryMb;
}

// Replaces all the facts at once, so leaving out memoryMb sets the size back to 0 instead of
// keeping an earlier one.
void DeviceInfo::SetGraphicsDevice(std::string name, std::string type, std::string vendor,
                                   std::string version, int memoryMb) {
    State().graphics =
        Graphics{std::move(name), std::move(type), std::move(vendor), std::move(version), memoryMb};
}

std::string DeviceInfo::DeviceUniqueIdentifier() {
    DeviceState& state = State();
    const std::filesystem::path folder = Application::persistentDataPath();
    // Comparing folders makes a changed data path drop the cached identifier and look in the new
    // folder.
    if (state.deviceId && state.deviceIdFolder == folder) {
        return *state.deviceId;
    }
    const std::filesystem::path file = folder / kDeviceIdFile;
    std::string id;
    if (FileReadResult read = Files::ReadAllText(file); read.ok) {
        id = read.text.substr(0, read.text.find_first_of("\r\n"));
    }
    // Covers a missing, unreadable or damaged file alike: each leaves an id that fails the check,
    // and a new one is written over it.
    if (!IsValidId(id)) {
        id = NewId();
        // A failed write only warns. The new identifier is still cached below, so it holds for
        // this run until Reset or a folder change.
        if (const FileWriteResult written = Files::WriteAllText(file, id + "\n"); !written.ok) {
            Debug::LogWarning("The device identifier could not be stored: " + written.error);
        }
    }
    state.deviceId = id;
    state.deviceIdFolder = folder;
    return id;
}

std::string DeviceInfo::SystemLanguage() {
    const char* locale = nullptr;
    // The first variable that is set and not empty wins, so an empty LC_ALL falls through to
    // LC_MESSAGES and then LANG.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && value[0] != '\0') {
            locale = value;
            break;
        }
    }
    if (locale == nullptr) {
        return "Unknown";
    }
    // Only the language part counts: "de_DE.UTF-8" becomes "de" and gives "German".
    const std::string code = std::string(locale).substr(0, 2);
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 24> kLanguages{{
        {"en", "English"},    {"de", "German"},  {"fr", "French"},  {"es", "Spanish"},   {"it", "Italian"},
        {"pt", "Portuguese"}, {"nl", "Dutch"},   {"pl", "Polish"},  {"ru", "Russian"},   {"ja", "Japanese"},
        {"ko", "Korean"},     {"zh", "Chinese"}, {"sv", "Swedish"}, {"da", "Danish"},    {"nb", "Norwegian"},
        {"fi", "Finnish"},    {"tr", "Turkish"}, {"cs", "Czech"},   {"hu", "Hungarian"}, {"el", "Greek"},
        {"uk", "Ukrainian"},  {"ar", "Arabic"},  {"he", "Hebrew"},  {"th", "Thai"},
    }};
    for (const auto& [key, language] : kLanguages) {
        if (code == key) {
            return std::string(language);
        }
    }
    // "PO" is what the two-character cut leaves of the "POSIX" locale.
    return code == "C" || code == "PO" ? "English" : "Unknown";
}

std::string DeviceInfo::Platform() {
    return Application::PlatformName();
}
std::string DeviceInfo::InstallMode() {
    return "Standalone";
}
std::string DeviceInfo::EngineVersion() {
    return kEngineVersion;
}
std::string DeviceInfo::BuildGuid() {
    return kBuildGuid;
}

// The stored file is left alone, so an identifier that was written successfully comes back on the
// next request.
void DeviceInfo::Reset() {
    DeviceState& state = State();
    state.graphics = Graphics{};
    state.deviceId.reset();
    state.deviceIdFolder.clear();
}

}  // namespace Platform::Engine
