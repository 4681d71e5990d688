/*
 * Declares the metadata sub-save, which pairs a read interface for observers with setters for the
 * code that owns the document. Most values are stored as given, without range checks, and those
 * that may be missing are kept as optionals so that "never set" stays distinct from zero. The JSON
 * contract reads and writes the private fields directly, so loading does not pass through the
 * setters.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerMetadataSave.h"
#include "Quillmoor/GameSave/PromoCodeInfo.h"

namespace Tarnwick::Quillmoor::GameSave {

// Facts about the player's use of the game: version, sessions, play time, last write, promo codes.
class PlayerMetadataSave : public IReadOnlyPlayerMetadataSave {
public:
    using PromoCodeList = std::vector<std::shared_ptr<PromoCodeInfo>>;

    [[nodiscard]] const std::optional<std::string>& ApplicationSemanticVersion() const override {
        return applicationSemanticVersion_;
    }
    // Takes the string by value and moves it in; std::nullopt makes the version absent again.
    void SetApplicationSemanticVersion(std::optional<std::string> value) {
        applicationSemanticVersion_ = std::move(value);
    }
    [[nodiscard]] int32_t SessionCount() const override { return sessionCount_; }
    // Replaces the count; a caller that wants to add a session has to read the old value first.
    void SetSessionCount(int32_t value) { sessionCount_ = value; }
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> FirstSessionStartTime() const override;
    void SetFirstSessionStartTime(const Tarnwick::Common::Option<Platform::DateTime>& value);
    // Over the stored tick count: 0 ticks UTC while absent; writing keeps the value's ticks.
    [[nodiscard]] Platform::DateTime LastSaved() const override;
    // Only the ticks survive, not the kind of the DateTime. LastSaved() labels them UTC, so the
    // value passed in should already be UTC for both to mean the same instant.
    void SetLastSaved(const Platform::DateTime& value) { lastSaved = value.Ticks(); }
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> DailySessionStartTime() const override;
    // Start and length of the daily session are set separately; neither setter touches the other
    // field, so a caller that resets one must see to the other.
    void SetDailySessionStartTime(const Tarnwick::Common::Option<Platform::DateTime>& value);
    [[nodiscard]] Tarnwick::Common::Option<Platform::TimeSpan> DailySessionLength() const override;
    void SetDailySessionLength(const Tarnwick::Common::Option<Platform::TimeSpan>& value);
    [[nodiscard]] int32_t ReportedRetentionDay() const override { return reportedRetentionDay_; }
    void SetReportedRetentionDay(int32_t value) { reportedRetentionDay_ = value; }

    [[nodiscard]] bool HasPromoCode(std::string_view code) const override;

    // In entry order; not part of the read view.
    [[nodiscard]] PromoCodeList& PromoCodes() { return promoCodes; }
    // The list is const here but its entries are not: the pointers still lead to PromoCodeInfo
    // objects that can be changed.
    [[nodiscard]] const PromoCodeList& PromoCodes() const { return promoCodes; }

    // A static member, so that it can name the private fields below.
    static const Platform::Json::ClassContract<PlayerMetadataSave>& JsonContract();

private:
    std::optional<std::string> applicationSemanticVersion_;
    int32_t sessionCount_ = 0;
    std::optional<Platform::DateTime> firstSessionStartTime_;
    // Kept as a number and not as a DateTime, so a value outside the calendar can be loaded and is
    // dealt with in LastSaved().
    std::optional<int64_t> lastSaved;
    std::optional<Platform::DateTime> dailySessionStartTime_;
    std::optional<Platform::TimeSpan> dailySessionLength_;
    int32_t reportedRetentionDay_ = 0;
    // May hold null entries; code that walks it has to test each one, as HasPromoCode does.
    PromoCodeList promoCodes;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::GameSave
