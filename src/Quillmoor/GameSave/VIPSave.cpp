/*
 * Implements the VIP save: its period, daily gems record, active config, end-screen flag and
 * advertisement time. Values that may be absent are held as std::optional or as a shared pointer,
 * and the accessors translate both to and from Option. Each setter changes its own member only, so
 * starting a new period does not reset the flag or the gems record; the caller has to do that
 * where it is wanted.
 */
#include "Quillmoor/GameSave/VIPSave.h"

#include "Common/Option/OptionExtensions.h"
#include "Platform/Json/ClassContract.h"
#include "Quillmoor/GameSave/Serialization/JsonConverters/GameSaveTimeConverter.h"

namespace Tarnwick::Quillmoor::VIP {

namespace {

using Tarnwick::Common::Option;

// Counterpart of ToOption for the setters. The return type is spelled out in both branches so that
// they agree, and none becomes an empty optional, which clears the earlier value.
template <class T>
std::optional<T> ToStored(const Option<T>& value) {
    return value.Match([](const T& held) { return std::optional<T>(held); },
                       [] { return std::optional<T>(); });
}

}  // namespace

VIPSave::TimeOption VIPSave::StartTime() const {
    return Tarnwick::Common::ToOption(startTime_);
}
void VIPSave::SetStartTime(const TimeOption& value) {
    // Not compared with the expiry time, so a start later than the expiry is accepted.
    startTime_ = ToStored(value);
}

VIPSave::TimeOption VIPSave::ExpiryTime() const {
    return Tarnwick::Common::ToOption(expiryTime_);
}
void VIPSave::SetExpiryTime(const TimeOption& value) {
    expiryTime_ = ToStored(value);
}

Option<std::shared_ptr<const IReadOnlyVIPDailyGemsSave>> VIPSave::DailyGemsSave() const {
    if (!dailyGemsSave_) {
        return {};
    }
    return std::shared_ptr<const IReadOnlyVIPDailyGemsSave>(dailyGemsSave_);
}

Option<std::shared_ptr<VIPDailyGemsSave>> VIPSave::EditDailyGemsSave() {
    // None here means there is no record yet; one has to be stored with SetDailyGemsSave before it
    // can be edited.
    if (!dailyGemsSave_) {
        return {};
    }
    return dailyGemsSave_;
}

void VIPSave::SetDailyGemsSave(const Option<std::shared_ptr<VIPDailyGemsSave>>& value) {
    // None drops this object's share of the record; a pointer handed out earlier keeps it alive
    // but no longer affects the save.
    dailyGemsSave_ = value.GetOrElse(nullptr);
}

Option<std::shared_ptr<const IVIPConfig>> VIPSave::ActiveConfig() const {
    if (!activeConfig_) {
        return {};
    }
    return std::shared_ptr<const IVIPConfig>(activeConfig_);
}

void VIPSave::SetActiveConfig(const Option<VIPConfig>& value) {
    // Copies the config into a new object, unlike the gems setter, which shares the caller's.
    // Later changes to the caller's config do not reach the save, and a view from ActiveConfig
    // taken before this call still shows the previous config.
    activeConfig_ = value.Match([](const VIPConfig& config) { return std::make_shared<VIPConfig>(config); },
                                [] { return std::shared_ptr<VIPConfig>(); });
}

Option<bool> VIPSave::HasSeenEndUI() const {
    // Has three outcomes: none when no answer is stored, otherwise the stored true or false.
    // Callers have to decide what none means to them and not read it as false by accident.
    return Tarnwick::Common::ToOption(hasSeenEndUI_);
}
void VIPSave::SetHasSeenEndUI(const Option<bool>& value) {
    hasSeenEndUI_ = ToStored(value);
}

VIPSave::TimeOption VIPSave::AdvertisementLastSeenTime() const {
    return Tarnwick::Common::ToOption(advertisementLastSeenTime_);
}
void VIPSave::SetAdvertisementLastSeenTime(const TimeOption& value) {
    advertisementLastSeenTime_ = ToStored(value);
}

const Platform::Json::ClassContract<VIPSave>& VIPSave::JsonContract() {
    using S = VIPSave;
    using GameSave::Serialization::JsonConverters::GameSaveTimeConverter;
    // The three times go through the time converter, while the flag, the gems record and the
    // config use plain entries.
    static const auto contract =
        Platform::Json::ClassContract<S>()
            .FieldWith("startTime", &S::startTime_, GameSaveTimeConverter{})
            .FieldWith("expiryTime", &S::expiryTime_, GameSaveTimeConverter{})
            .Field("dailyGemsSave", &S::dailyGemsSave_)
            .Field("activeConfig", &S::activeConfig_)
            .Field("hasSeenEndUI", &S::hasSeenEndUI_)
            .FieldWith("advertisementLastSeenTime", &S::advertisementLastSeenTime_, GameSaveTimeConverter{})
            .Extension(&S::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::VIP
