#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace Platform::Services::Analytics {

// One named value handed to an analytics SDK. The monostate is the null value. `type` names the value's
// type as the SDK was told it; empty: the type of `value` (see TypeName).
struct AnalyticsParameter {
    using Value = std::variant<std::monostate, int64_t, double, std::string, bool>;
    std::string name;
    Value value;
    std::string type{};
};

// Where every local analytics stand-in writes what its SDK would have sent: one JSON line per call in the
// data folder's analytics/events.jsonl, {"time", "service", "call", "name", "parameters": [{"name", "type",
// "value"}]}. Past MaxFileBytes the file starts anew and the previous one is kept as events.1.jsonl. A
// write that fails is logged once and the game goes on. Main thread only.
class AnalyticsLog {
public:
    AnalyticsLog() = delete;

    static constexpr std::string_view File = "analytics/events.jsonl";
    static constexpr std::string_view PreviousFile = "analytics/events.1.jsonl";
    static constexpr std::uintmax_t MaxFileBytes = 5U * 1024U * 1024U;
    // This run's records kept for the dump; older ones are dropped first.
    static constexpr std::size_t MaxRunRecords = 20000;

    static void Write(std::string_view service, std::string_view call, std::string_view name,
                      const std::vector<AnalyticsParameter>& parameters = {});

    // This run's records of `service` ("all": every service), oldest first.
    [[nodiscard]] static nlohmann::ordered_json RunRecords(std::string_view service);
    // "int", "float", "text", "bool" or "null".
    [[nodiscard]] static std::string_view TypeName(const AnalyticsParameter::Value& value);

    // Tests: the file written instead of the data folder's (empty: the data folder again), and a fresh run.
    static void SetFileForTesting(std::filesystem::path file);
    static void Reset();
};

}  // namespace Platform::Services::Analytics
