#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/DeviceClock.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"

namespace Tarnwick::Quillmoor::GameSave::Tests {

// The written form of one sub-save of the document ("null" when it is not written).
inline std::string SubSaveJson(const PlayerSave& save, const std::string& key) {
    const auto document = nlohmann::ordered_json::parse(SaveConverter::ToJson(save));
    return document.contains(key) ? document[key].dump() : "null";
}

// The written document without the empty review record that every read adds, for round trips of the
// other sub-saves.
inline std::string WrittenWithoutAddedReview(const PlayerSave& save) {
    auto document = nlohmann::ordered_json::parse(SaveConverter::ToJson(save));
    if (document.contains("inAppReviewSave") &&
        document["inAppReviewSave"] == nlohmann::ordered_json::object()) {
        document.erase("inAppReviewSave");
    }
    return document.dump();
}

inline const IReadOnlyPlayerSave& View(const PlayerSave& save) {
    return save;
}

// Puts a fake device clock in place for one test and the system clock back afterwards.
class FakeClockScope {
public:
    explicit FakeClockScope(Platform::DateTime utcNow)
        : clock_(std::make_shared<Platform::FakeDeviceClock>(utcNow)) {
        Platform::DeviceClock::Set(clock_);
    }
    ~FakeClockScope() { Platform::DeviceClock::Reset(); }
    FakeClockScope(const FakeClockScope&) = delete;
    FakeClockScope& operator=(const FakeClockScope&) = delete;

    Platform::FakeDeviceClock& Clock() const { return *clock_; }

private:
    std::shared_ptr<Platform::FakeDeviceClock> clock_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::Tests
