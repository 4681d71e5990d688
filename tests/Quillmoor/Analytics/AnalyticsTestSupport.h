/*
 * Gives the analytics tests their shared fakes and scoped helpers. The session and the ad events
 * return what their constructors were given or fixed defaults. CapturedLog and
 * TemporaryAnalyticsLog change process-wide settings in their constructors and set them again in
 * their destructors, so they belong in a scope or fixture that encloses the code under test.
 * RecordLines turns the analytics log's records into short strings that tests can compare whole.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Debug.h"
#include "Platform/Services/Ads/AdValue.h"
#include "Platform/Services/Analytics/AnalyticsLog.h"
#include "Platform/Services/GameServer/ISession.h"
#include "Quillmoor/Advertisement/IAdImpressionMilestoneEvent.h"
#include "Quillmoor/Advertisement/IAdOnPaidAnalyticsEvent.h"
#include "Quillmoor/Advertisement/IAdStartWatchAnalyticsEvent.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::Analytics::Testing {

// A game-server session that knows its user id and nothing else.
class UserSession final : public Platform::Services::GameServer::ISession {
public:
    explicit UserSession(std::string userId) : userId_(std::move(userId)) {}
    [[nodiscard]] const std::string& AuthToken() const override { return empty_; }
    [[nodiscard]] const std::string& RefreshToken() const override { return empty_; }
    [[nodiscard]] int64_t ExpireTime() const override { return 0; }
    [[nodiscard]] int64_t RefreshExpireTime() const override { return 0; }
    [[nodiscard]] int64_t CreateTime() const override { return 0; }
    [[nodiscard]] const std::string& UserId() const override { return userId_; }
    [[nodiscard]] const std::string& Username() const override { return empty_; }
    [[nodiscard]] const std::map<std::string, std::string>& Vars() const override { return vars_; }
    [[nodiscard]] bool Created() const override { return false; }
    // Reports a live session whatever time is passed, even though ExpireTime is 0.
    [[nodiscard]] bool HasExpired(Platform::DateTime) const override { return false; }
    [[nodiscard]] bool HasRefreshExpired(Platform::DateTime) const override { return false; }

private:
    std::string userId_;
    // Backs the getters that return a reference to text this session does not have; a temporary
    // string there would leave the caller with a dangling reference.
    std::string empty_;
    std::map<std::string, std::string> vars_;
};

// Installs a log capture for its lifetime.
class CapturedLog {
public:
    // The previous handler is read in the initializer list, before the body replaces it, so the
    // destructor can give it back. Nested captures must end in reverse order, or an outer handler
    // is restored too early.
    CapturedLog() : previous_(Platform::Engine::Debug::GetLogHandler()) {
        Platform::Engine::Debug::SetLogHandler(capture_);
    }
    ~CapturedLog() { Platform::Engine::Debug::SetLogHandler(previous_); }
    // A copy would put the previous handler back when it is destroyed, while the first capture is
    // still in use.
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    // Every message of any kind, in order.
    [[nodiscard]] std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const auto& entry : capture_->Entries()) {
            messages.push_back(entry.message);
        }
        return messages;
    }
    // Counts messages, not occurrences: a message that holds the text twice adds one.
    [[nodiscard]] int CountContaining(const std::string& text) const {
        int count = 0;
        for (const auto& message : Messages()) {
            count += message.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    [[nodiscard]] Platform::Testing::LogCapture& Capture() { return *capture_; }

private:
    std::shared_ptr<Platform::Testing::LogCapture> capture_ =
        std::make_shared<Platform::Testing::LogCapture>();
    std::shared_ptr<Platform::Engine::IEngineLogHandler> previous_;
};

// The ad events as the ads will raise them.
class AdStartWatch final : public Advertisement::IAdStartWatchAnalyticsEvent {
public:
    AdStartWatch(std::string placement, std::string network)
        : placement_(std::move(placement)), network_(std::move(network)) {}
    [[nodiscard]] const std::string& PlacementId() const override { return placement_; }
    [[nodiscard]] const std::string& AdNetworkId() const override { return network_; }

private:
    std::string placement_;
    std::string network_;
};

class AdOnPaid final : public Advertisement::IAdOnPaidAnalyticsEvent {
public:
    // Takes the network before the placement, the reverse of AdStartWatch. Both are strings, so
    // swapped arguments still compile.
    AdOnPaid(Platform::Services::Ads::AdValue value, std::string network, std::string placement)
        : value_(std::move(value)), network_(std::move(network)), placement_(std::move(placement)) {}
    [[nodiscard]] const Platform::Services::Ads::AdValue& AdValue() const override { return value_; }
    [[nodiscard]] const std::string& AdNetworkId() const override { return network_; }
    [[nodiscard]] const std::string& PlacementId() const override { return placement_; }

private:
    Platform::Services::Ads::AdValue value_;
    std::string network_;
    std::string placement_;
};

class AdMilestone final : public Advertisement::IAdImpressionMilestoneEvent {
public:
    explicit AdMilestone(int32_t count) : count_(count) {}
    [[nodiscard]] int32_t ImpressionCount() const override { return count_; }

private:
    int32_t count_;
};

// Points the analytics log at a temporary file for its lifetime, with this run's records empty.
class TemporaryAnalyticsLog {
public:
    explicit TemporaryAnalyticsLog(const std::filesystem::path& folder) {
        // The file is switched before Reset, so the reset happens with the temporary file in
        // place. The destructor keeps the same order.
        Platform::Services::Analytics::AnalyticsLog::SetFileForTesting(folder / "events.jsonl");
        Platform::Services::Analytics::AnalyticsLog::Reset();
    }
    ~TemporaryAnalyticsLog() {
        Platform::Services::Analytics::AnalyticsLog::SetFileForTesting({});
        Platform::Services::Analytics::AnalyticsLog::Reset();
    }
    TemporaryAnalyticsLog(const TemporaryAnalyticsLog&) = delete;
    TemporaryAnalyticsLog& operator=(const TemporaryAnalyticsLog&) = delete;
};

// One service's records of this run as "name [[parameter, type, value], ...]", oldest first.
inline std::vector<std::string> RecordLines(std::string_view service) {
    std::vector<std::string> lines;
    for (const auto& record : Platform::Services::Analytics::AnalyticsLog::RunRecords(service)) {
        // Created explicitly as an array: a default json value is null, and a record without
        // parameters would then print as null instead of [].
        auto values = nlohmann::ordered_json::array();
        for (const auto& parameter : record["parameters"]) {
            // Three plain values in braces become a nested json array, so a text parameter
            // af_level of 12 prints as ["af_level","text","12"].
            values.push_back({parameter["name"], parameter["type"], parameter["value"]});
        }
        lines.push_back(record["name"].get<std::string>() + " " + values.dump());
    }
    return lines;
}

}  // namespace Tarnwick::Quillmoor::Analytics::Testing
