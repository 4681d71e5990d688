/*
 * Keeps the state of the local ad network in memory and mirrors it to a JSON record. Queued
 * outcomes wait in one line shared by loads and shows, and each side takes only the kind meant for
 * it from the front. The methods that queue, take or set something rewrite the whole record
 * through Save.
 */
#include "Platform/Services/Ads/LocalAdNetwork.h"

#include "Platform/Engine/Files.h"
#include "Platform/Json/JsonValue.h"

namespace Platform::Services::Ads {

const std::shared_ptr<LocalAdNetwork>& LocalAdNetwork::Shared() {
    static const std::shared_ptr<LocalAdNetwork> network = std::make_shared<LocalAdNetwork>();
    return network;
}

// Compares with the names OutcomeName gives, so both directions share one spelling. The match is
// exact, and "Watch" with a capital yields nullopt.
std::optional<LocalAdNetwork::Outcome> LocalAdNetwork::ParseOutcome(std::string_view text) {
    for (const Outcome outcome : {Outcome::Watch, Outcome::Skip, Outcome::FailShow, Outcome::NoFill}) {
        if (text == OutcomeName(outcome)) {
            return outcome;
        }
    }
    return std::nullopt;
}

std::string_view LocalAdNetwork::OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Watch:
            return "watch";
        case Outcome::Skip:
            return "skip";
        case Outcome::FailShow:
            return "fail-show";
        case Outcome::NoFill:
            return "no-fill";
    }
    // Reached only by a value outside the enum.
    return "watch";
}

void LocalAdNetwork::QueueOutcome(Outcome outcome) {
    queued_.push_back(outcome);
    Save();
}

// Looks no further than the front. With watch then no-fill queued, a load gets false and the
// no-fill stays until a show has taken the watch.
bool LocalAdNetwork::TakeNoFill() {
    if (queued_.empty() || queued_.front() != Outcome::NoFill) {
        return false;
    }
    queued_.pop_front();
    Save();
    return true;
}

// A no-fill at the front is left for the next load, and the show falls back to watch without
// changing the queue or the record.
LocalAdNetwork::Outcome LocalAdNetwork::TakeShowOutcome() {
    if (queued_.empty() || queued_.front() == Outcome::NoFill) {
        return Outcome::Watch;
    }
    const Outcome outcome = queued_.front();
    queued_.pop_front();
    Save();
    return outcome;
}

void LocalAdNetwork::SetUnitState(const std::string& adUnitId, bool loaded, bool loading) {
    units_[adUnitId] = UnitState{loaded, loading};
    Save();
}

int LocalAdNetwork::LoadsStarted(const std::string& adUnitId) const {
    const auto found = loadsStarted_.find(adUnitId);
    return found == loadsStarted_.end() ? 0 : found->second;
}

void LocalAdNetwork::RecordShow(const std::string& adUnitId, bool rewarded) {
    shows_.push_back(Show{adUnitId, rewarded});
    Save();
}

void LocalAdNetwork::SetScreenOpen(bool open) {
    screenOpen_ = open;
    Save();
}

std::string LocalAdNetwork::DumpJson() const {
    Json::JsonValue root = Json::JsonValue::object();
    Json::JsonValue units = Json::JsonValue::array();
    // The map is ordered by key, so units are listed by id whatever order they were set in.
    for (const auto& [id, state] : units_) {
        units.push_back({{"id", id}, {"loaded", state.loaded}, {"loading", state.loading}});
    }
    Json::JsonValue queued = Json::JsonValue::array();
    for (const Outcome outcome : queued_) {
        queued.push_back(std::string(OutcomeName(outcome)));
    }
    Json::JsonValue shows = Json::JsonValue::array();
    for (const Show& show : shows_) {
        shows.push_back({{"unit", show.unit}, {"rewarded", show.rewarded}});
    }
    root["units"] = std::move(units);
    root["queued"] = std::move(queued);
    root["shows"] = std::move(shows);
    root["screenOpen"] = screenOpen_;
    return Json::Dump(root, Json::Formatting::Indented);
}

void LocalAdNetwork::Save() const {
    // A record for whoever inspects the run; a failed write changes nothing for the game.
    (void)Engine::Files::WritePersistent(RecordFile, DumpJson());
}

// Clears memory only and does not call Save, so the record file keeps its former text until the
// next change that saves.
void LocalAdNetwork::Reset() {
    queued_.clear();
    units_.clear();
    shows_.clear();
    loadsStarted_.clear();
    screenOpen_ = false;
    adapterClassName_ = DefaultAdapterClassName;
}

}  // namespace Platform::Services::Ads
