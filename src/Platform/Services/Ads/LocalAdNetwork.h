#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Services::Ads {

// The ad network played locally: one adapter, ads answered on later frames, shown on the stand-in screen
// "LocalAdScreen". Scripts queue what the next loads and shows do; what the game asked is kept in the data
// folder ("ads.json") and shown by `dump-ads`.
class LocalAdNetwork {
public:
    // What the next show (watch, skip, fail-show) or the next load (no-fill) does; the default is watch.
    enum class Outcome { Watch, Skip, FailShow, NoFill };

    static constexpr const char* DefaultAdapterClassName = "LocalRewardedAdapter";
    static constexpr const char* RecordFile = "ads.json";

    // The one network of the process.
    [[nodiscard]] static const std::shared_ptr<LocalAdNetwork>& Shared();

    // "watch", "skip", "fail-show" or "no-fill".
    [[nodiscard]] static std::optional<Outcome> ParseOutcome(std::string_view text);
    [[nodiscard]] static std::string_view OutcomeName(Outcome outcome);

    // The mediation adapter that serves every ad and reports at start-up.
    [[nodiscard]] const std::string& AdapterClassName() const { return adapterClassName_; }
    // Another adapter name (tests of what the game makes of long names).
    void SetAdapterClassName(std::string name) { adapterClassName_ = std::move(name); }

    void QueueOutcome(Outcome outcome);
    // For a load: true (and taken) when the first queued outcome is no-fill.
    [[nodiscard]] bool TakeNoFill();
    // For a show: the first queued outcome when it is one of a show, else watch.
    [[nodiscard]] Outcome TakeShowOutcome();

    void SetUnitState(const std::string& adUnitId, bool loaded, bool loading);
    void RecordLoad(const std::string& adUnitId) { ++loadsStarted_[adUnitId]; }
    // Loads asked of the unit so far.
    [[nodiscard]] int LoadsStarted(const std::string& adUnitId) const;
    void RecordShow(const std::string& adUnitId, bool rewarded);
    void SetScreenOpen(bool open);
    [[nodiscard]] bool IsScreenOpen() const { return screenOpen_; }

    // {"units": [{"id", "loaded", "loading"}], "queued": [...], "shows": [{"unit", "rewarded"}],
    // "screenOpen"}.
    [[nodiscard]] std::string DumpJson() const;
    // Forgets everything (tests).
    void Reset();

private:
    struct UnitState {
        bool loaded = false;
        bool loading = false;
    };
    struct Show {
        std::string unit;
        bool rewarded = false;
    };

    void Save() const;

    std::deque<Outcome> queued_;
    std::map<std::string, UnitState> units_;
    std::vector<Show> shows_;
    std::map<std::string, int> loadsStarted_;
    bool screenOpen_ = false;
    std::string adapterClassName_ = DefaultAdapterClassName;
};

}  // namespace Platform::Services::Ads
