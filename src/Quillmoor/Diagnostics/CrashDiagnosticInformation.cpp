/*
 * Takes a snapshot of device and application facts from the engine and turns it into a JSON
 * object. Get fills the record through static engine queries; ToJson reads only the record, so it
 * never asks the engine again. Texts pass through Fact, which makes an empty answer absent, and
 * ToJson writes absent as null. A new fact needs a member, a line in Get and a line in ToJson.
 */
#include "Quillmoor/Diagnostics/CrashDiagnosticInformation.h"

#include <nlohmann/json.hpp>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/DeviceInfo.h"
#include "Platform/Engine/NetworkReachability.h"

namespace Tarnwick::Quillmoor::Diagnostics {

using ::Platform::Engine::Application;
using ::Platform::Engine::DeviceInfo;
using ::Platform::Json::JsonValue;

namespace {

// The engine answers an empty text for a fact it does not know.
Common::Option<std::string> Fact(std::string text) {
    // Without this test an unknown fact would reach the JSON as an empty string and could not be
    // told from a known one.
    if (text.empty()) {
        return {};
    }
    return text;
}

}  // namespace

CrashDiagnosticInformation CrashDiagnosticInformation::Get() {
    CrashDiagnosticInformation info;
    info.OperatingSystem = Fact(DeviceInfo::OperatingSystem());
    info.OperatingSystemFamily = Fact(DeviceInfo::OperatingSystemFamily());
    // Numbers skip Fact because their members have no absent form: a 0 from the engine stays 0 in
    // the JSON.
    info.ProcessorCount = DeviceInfo::ProcessorCount();
    info.ProcessorFrequency = DeviceInfo::ProcessorFrequency();
    info.ProcessorType = Fact(DeviceInfo::ProcessorType());
    info.SystemMemorySize = DeviceInfo::SystemMemorySize();
    info.GraphicsDeviceId = DeviceInfo::GraphicsDeviceId();
    info.GraphicsDeviceVendorId = DeviceInfo::GraphicsDeviceVendorId();
    info.GraphicsDeviceName = Fact(DeviceInfo::GraphicsDeviceName());
    info.GraphicsDeviceType = Fact(DeviceInfo::GraphicsDeviceType());
    info.GraphicsDeviceVendor = Fact(DeviceInfo::GraphicsDeviceVendor());
    info.GraphicsDeviceVersion = Fact(DeviceInfo::GraphicsDeviceVersion());
    info.GraphicsMemorySize = DeviceInfo::GraphicsMemorySize();
    info.ApplicationVersion = Fact(Application::Version());
    info.BuildGuid = Fact(DeviceInfo::BuildGuid());
    info.DeviceId = Fact(DeviceInfo::DeviceUniqueIdentifier());
    info.InstallMode = Fact(DeviceInfo::InstallMode());
    // The enum value is stored as its name. It is the state at the moment of this call, and later
    // network changes do not alter the record.
    info.InternetReachability =
        Fact(std::string(::Platform::Engine::ToString(Application::InternetReachability())));
    info.Platform = Fact(DeviceInfo::Platform());
    info.SystemLanguage = Fact(DeviceInfo::SystemLanguage());
    info.EngineVersion = Fact(DeviceInfo::EngineVersion());
    return info;
}

JsonValue CrashDiagnosticInformation::ToJson() const {
    // Both branches build a JsonValue so that Match has one result type for text and null.
    const auto text = [](const Common::Option<std::string>& value) {
        return value.Match([](const std::string& some) { return JsonValue(some); },
                           [] { return JsonValue(nullptr); });
    };
    // The assignments below set the key order only as far as JsonValue keeps insertion order,
    // which nlohmann's ordered_json does and its default json does not. The keys are literals, so
    // renaming a member does not rename its key.
    JsonValue json = JsonValue::object();
    json["OperatingSystem"] = text(OperatingSystem);
    json["OperatingSystemFamily"] = text(OperatingSystemFamily);
    json["ProcessorCount"] = ProcessorCount;
    json["ProcessorFrequency"] = ProcessorFrequency;
    json["ProcessorType"] = text(ProcessorType);
    json["SystemMemorySize"] = SystemMemorySize;
    json["GraphicsDeviceId"] = GraphicsDeviceId;
    json["GraphicsDeviceVendorId"] = GraphicsDeviceVendorId;
    json["GraphicsDeviceName"] = text(GraphicsDeviceName);
    json["GraphicsDeviceType"] = text(GraphicsDeviceType);
    json["GraphicsDeviceVendor"] = text(GraphicsDeviceVendor);
    json["GraphicsDeviceVersion"] = text(GraphicsDeviceVersion);
    json["GraphicsMemorySize"] = GraphicsMemorySize;
    json["ApplicationVersion"] = text(ApplicationVersion);
    json["BuildGuid"] = text(BuildGuid);
    json["DeviceId"] = text(DeviceId);
    json["InstallMode"] = text(InstallMode);
    json["InternetReachability"] = text(InternetReachability);
    json["Platform"] = text(Platform);
    json["SystemLanguage"] = text(SystemLanguage);
    json["EngineVersion"] = text(EngineVersion);
    return json;
}

}  // namespace Tarnwick::Quillmoor::Diagnostics
