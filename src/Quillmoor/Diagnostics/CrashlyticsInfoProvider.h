#pragma once

#include <string_view>

namespace Tarnwick::Quillmoor::Diagnostics {

struct CrashDiagnosticInformation;

// Attaches the device facts, the player's user id and the configuration hash to crash reports.
class CrashlyticsInfoProvider final {
public:
    static constexpr const char* kConfigHashKey = "configHash";

    // The current device facts become custom keys. Called once Firebase has passed its dependency check.
    void Initialize();
    // One custom key per fact, in member order: numbers as decimal text, absent texts as absent values.
    void SetAppDiagnosticsKeys(const CrashDiagnosticInformation& information);
    void SetUserId(std::string_view userId);
    void SetConfigHash(std::string_view configHash);
};

}  // namespace Tarnwick::Quillmoor::Diagnostics
