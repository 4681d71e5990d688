/*
 * Keeps analytics calls in two places: a bounded queue in memory, which the dump reads, and a file
 * with one JSON object per line. Write queues a record before it appends the text, so a disk
 * failure still leaves the record in the queue. The queue, the test path and the failure flag sit
 * in one static object with no lock.
 */
#include "Platform/Services/Analytics/AnalyticsLog.h"

#include <deque>
#include <fstream>
#include <optional>
#include <system_error>
#include <type_traits>
#include <utility>

#include "Platform/Core/DateTime.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Files.h"

namespace Platform::Services::Analytics {

namespace {

struct State {
    std::filesystem::path testFile;
    std::deque<nlohmann::ordered_json> records;
    bool failureLogged = false;
};

State& TheState() {
    static State state;
    return state;
}

std::optional<std::filesystem::path> LogFile() {
    auto& state = TheState();
    if (!state.testFile.empty()) {
        return state.testFile;
    }
    return Engine::Files::PersistentPath(AnalyticsLog::File);
}

nlohmann::ordered_json ValueJson(const AnalyticsParameter::Value& value) {
    return std::visit(
        [](const auto& held) -> nlohmann::ordered_json {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::monostate>) {
                return nullptr;
            } else {
                return held;
            }
        },
        value);
}

// False with `why` set when the line could not be appended.
bool Append(const std::filesystem::path& file, const std::string& line, std::string& why) {
    std::error_code error;
    // An existing directory is no error, so this can run before each append.
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        why = error.message();
        return false;
    }
    const auto size = std::filesystem::file_size(file, error);
    // A file that does not exist yet sets `error`, which skips the rotation; the stream below
    // creates it. The limit itself is allowed: with 5242800 bytes in the file an 80-byte line
    // still fits, and an 81-byte line rotates first.
    if (!error && size + line.size() > AnalyticsLog::MaxFileBytes) {
        auto previous = file;
        // events.jsonl becomes events.1.jsonl; the rename replaces an earlier file of that name,
        // so one older file is kept.
        previous.replace_filename(file.stem().string() + ".1" + file.extension().string());
        std::filesystem::rename(file, previous, error);
        if (error) {
            why = error.message();
            return false;
        }
    }
    // Binary mode keeps the newline a single byte on Windows too, in step with the size counted
    // above.
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line;
    // Flushed before the check, because a write error can stay hidden while the text is only
    // buffered.
    out.flush();
    if (!out) {
        why = "the file could not be written";
        return false;
    }
    return true;
}

}  // namespace

std::string_view AnalyticsLog::TypeName(const AnalyticsParameter::Value& value) {
    // Indexed by the variant's alternative, so the order must match AnalyticsParameter::Value.
    static constexpr std::string_view names[] = {"null", "int", "float", "text", "bool"};
    return names[value.index()];
}

void AnalyticsLog::Write(std::string_view service, std::string_view call, std::string_view name,
                         const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::ordered_json record;
    record["time"] = DateTime::UtcNow().ToIsoString();
    record["service"] = service;
    record["call"] = call;
    record["name"] = name;
    auto& list = record["parameters"] = nlohmann::ordered_json::array();
    for (const auto& parameter : parameters) {
        list.push_back({{"name", parameter.name},
                        {"type", parameter.type.empty() ? TypeName(parameter.value) : parameter.type},
                        {"value", ValueJson(parameter.value)}});
    }

    auto& state = TheState();
    // Dumped before the record is moved into the queue. The -1 keeps it on one line, and `replace`
    // substitutes invalid UTF-8 instead of throwing.
    const std::string line =
        record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    state.records.push_back(std::move(record));
    if (state.records.size() > MaxRunRecords) {
        state.records.pop_front();
    }

    std::string why;
    const auto file = LogFile();
    if (!file) {
        why = "there is no data folder";
    }
    // Later writes still try the file; just the warning is held back until Reset.
    if ((!file || !Append(*file, line, why)) && !state.failureLogged) {
        state.failureLogged = true;
        Engine::Debug::LogWarning("Analytics records are not kept on disk: " + why);
    }
}

nlohmann::ordered_json AnalyticsLog::RunRecords(std::string_view service) {
    auto found = nlohmann::ordered_json::array();
    for (const auto& record : TheState().records) {
        if (service == "all" || record["service"] == service) {
            found.push_back(record);
        }
    }
    return found;
}

void AnalyticsLog::SetFileForTesting(std::filesystem::path file) {
    TheState().testFile = std::move(file);
}

void AnalyticsLog::Reset() {
    // The test file setting and the file on disk stay as they are.
    auto& state = TheState();
    state.records.clear();
    state.failureLogged = false;
}

}  // namespace Platform::Services::Analytics
