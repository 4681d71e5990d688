/*
 * Tracks which writers are failing and reduces them to one published failure. A failed write adds
 * or updates the writer's entry and sets its next retry time; a success or a forget removes the
 * entry. Each of these ends in Publish, which compares the combined result with the last published
 * one and raises the event only on a difference. The retry methods call the writers back, which
 * may change the entry list again.
 */
#include "Platform/Engine/StorageHealth.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/IStorageWriter.h"
#include "Platform/Engine/Time.h"

namespace Platform::Engine {

namespace {

struct Entry {
    IStorageWriter* writer = nullptr;  // not owned: a writer forgets itself before it goes
    StorageFailure failure = StorageFailure::None;
    // The pause the next failure will use, already doubled after each report.
    double delay = StorageHealth::FirstRetrySeconds;
    double nextRetry = 0;
};

struct HealthState {
    std::vector<Entry> entries;
    StorageFailure failure = StorageFailure::None;
    // Number of the current or latest failing period; it rises only when the published failure
    // leaves None.
    uint64_t period = 0;
    uint64_t noticed = 0;
    Platform::Event<> changed;
};

// Never destroyed: stores held in statics may forget themselves after the other statics are gone.
HealthState& State() {
    static auto* state = new HealthState();
    return *state;
}

// The pointer goes into the vector, so adding or erasing an entry makes it stale.
Entry* Find(IStorageWriter& writer) {
    auto& entries = State().entries;
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.writer == &writer; });
    return found == entries.end() ? nullptr : &*found;
}

// Full on one writer outweighs NotWritable on the others. Entries never hold None, because
// ReportFailure replaces it, so None here means no entries.
StorageFailure Combined() {
    StorageFailure combined = StorageFailure::None;
    for (const Entry& entry : State().entries) {
        if (entry.failure == StorageFailure::Full) {
            return StorageFailure::Full;
        }
        combined = entry.failure;
    }
    return combined;
}

// Call after every change to the entries. A run of None, NotWritable, Full, None, Full raises the
// event four times but starts only periods 1 and 2, since NotWritable to Full stays in the same
// period.
void Publish() {
    HealthState& state = State();
    const StorageFailure now = Combined();
    if (now == state.failure) {
        return;
    }
    if (state.failure == StorageFailure::None) {
        ++state.period;
    }
    // Stored before the event, so handlers that ask for the failure or the period see the new
    // state.
    state.failure = now;
    state.changed.Invoke();
}

}  // namespace

std::string_view ToString(StorageFailure failure) {
    switch (failure) {
        case StorageFailure::None:
            return "None";
        case StorageFailure::Full:
            return "Full";
        case StorageFailure::NotWritable:
            return "NotWritable";
    }
    return "None";
}

StorageFailure StorageHealth::Failure() {
    return State().failure;
}

uint64_t StorageHealth::FailingPeriod() {
    return State().period;
}

Platform::Event<>& StorageHealth::Changed() {
    return State().changed;
}

uint64_t StorageHealth::NoticedPeriod() {
    return State().noticed;
}

void StorageHealth::SetNoticedPeriod(uint64_t period) {
    State().noticed = period;
}

void StorageHealth::ReportFailure(IStorageWriter& writer, StorageFailure failure, std::string_view detail) {
    // An entry holding None would be registered for retries while the combined state read as
    // healthy.
    if (failure == StorageFailure::None) {
        failure = StorageFailure::NotWritable;
    }
    HealthState& state = State();
    Entry* entry = Find(writer);
    if (entry == nullptr) {
        state.entries.push_back(Entry{&writer});
        entry = &state.entries.back();
    }
    entry->failure = failure;
    // The current pause is used first and doubled afterwards. Repeated failures wait 2, 4, 8, 16,
    // then 30 seconds, as 32 is cut to the limit. The clock is unscaled, so a time scale of 0
    // doesn't hold retries back.
    entry->nextRetry = Time::UnscaledTime() + entry->delay;
    entry->delay = std::min(entry->delay * 2, LongestRetrySeconds);
    // Must run before Publish, while the state still shows whether saving was working; later
    // failures in the same period log nothing.
    if (state.failure == StorageFailure::None) {
        Debug::LogError("Progress cannot be saved: " + std::string(detail) +
                        ". The game keeps it and saves it as soon as the device lets it.");
    }
    Publish();
}

void StorageHealth::ReportSuccess(IStorageWriter& writer) {
    HealthState& state = State();
    // A success from a writer with no entry changes nothing, so writers can report every good
    // write.
    if (Find(writer) == nullptr) {
        return;
    }
    // Erasing the entry also drops its grown pause; a later failure starts again at the first one.
    std::erase_if(state.entries, [&](const Entry& e) { return e.writer == &writer; });
    // The recovery line waits for the last failing writer to leave the list.
    if (Combined() == StorageFailure::None) {
        Debug::Log("Progress is saved again: " + writer.StorageName() + " was written.");
    }
    Publish();
}

// Removes the writer without a recovery line, as nothing was written; the published failure may
// still change.
void StorageHealth::Forget(IStorageWriter& writer) {
    if (Find(writer) == nullptr) {
        return;
    }
    std::erase_if(State().entries, [&](const Entry& e) { return e.writer == &writer; });
    Publish();
}

void StorageHealth::RetryIfDue() {
    const double now = Time::UnscaledTime();
    // Collected first because a retry can report back and alter the entries, which would break a
    // loop over them.
    std::vector<IStorageWriter*> due;
    for (const Entry& entry : State().entries) {
        if (entry.nextRetry <= now) {
            due.push_back(entry.writer);
        }
    }
    for (IStorageWriter* writer : due) {
        // A retry may forget or succeed for others; only those still registered are asked.
        if (Find(*writer) != nullptr) {
            writer->RetryPendingWrites();
        }
    }
}

// Ignores the retry times but leaves the pauses alone, so another failure here still lengthens the
// wait.
void StorageHealth::RetryNow() {
    std::vector<IStorageWriter*> failing;
    for (const Entry& entry : State().entries) {
        failing.push_back(entry.writer);
    }
    for (IStorageWriter* writer : failing) {
        if (Find(*writer) != nullptr) {
            writer->RetryPendingWrites();
        }
    }
}

StorageFailure StorageHealth::FromErrno(int error, const std::filesystem::path& folder) {
    if (error == ENOSPC || error == EDQUOT) {
        return StorageFailure::Full;
    }
    return FromFreeSpace(folder);
}

StorageFailure StorageHealth::FromFreeSpace(const std::filesystem::path& folder) {
    std::error_code ec;
    // Climbs to the nearest existing ancestor: if /data/game/saves and /data/game are missing,
    // /data is measured. The parent comparison stops the loop at a root, which is its own parent.
    std::filesystem::path probe = folder;
    // The folder itself may be what is missing; its nearest existing parent is on the same file system.
    while (!probe.empty() && !std::filesystem::exists(probe, ec) && probe.has_parent_path() &&
           probe.parent_path() != probe) {
        probe = probe.parent_path();
    }
    // An empty path is measured as the working directory. If the query itself fails, the answer is
    // NotWritable.
    const auto space = std::filesystem::space(probe.empty() ? "." : probe, ec);
    if (!ec && space.available < FullBelowBytes) {
        return StorageFailure::Full;
    }
    return StorageFailure::NotWritable;
}

// The published failure returns to None without raising the event.
void StorageHealth::Reset() {
    HealthState& state = State();
    state.entries.clear();
    state.failure = StorageFailure::None;
    state.period = 0;
    state.noticed = 0;
    state.changed = Platform::Event<>();
}

}  // namespace Platform::Engine
