#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "Platform/Core/Event.h"

namespace Platform::Engine {

class IStorageWriter;

// Why the game's data cannot be written.
enum class StorageFailure { None, Full, NotWritable };

[[nodiscard]] std::string_view ToString(StorageFailure failure);

// Whether what the game keeps reaches the device. Every store reports its failed writes and its recovery
// here. This keeps the one state the player is shown (failing or not, and why), logs one error when
// saving starts to fail and one line when it works again (not one per write), and asks each failing
// store to try again: 2 s after a failure, the pause doubling up to 30 s, and at once whenever the
// application is paused, loses focus or quits. Main thread only.
class StorageHealth {
public:
    StorageHealth() = delete;

    static constexpr double FirstRetrySeconds = 2;
    static constexpr double LongestRetrySeconds = 30;
    // Less free space than this on the data's file system makes any failed write read as a full device.
    static constexpr std::uintmax_t FullBelowBytes = 1024 * 1024;

    [[nodiscard]] static StorageFailure Failure();
    [[nodiscard]] static bool IsFailing() { return Failure() != StorageFailure::None; }
    // Numbers the periods in which saving failed, from 1 (0 before the first); stays after a recovery.
    [[nodiscard]] static uint64_t FailingPeriod();
    // Raised when Failure() changes.
    [[nodiscard]] static Platform::Event<>& Changed();

    // The period the player has been told of, so a notice shows once per period.
    [[nodiscard]] static uint64_t NoticedPeriod();
    static void SetNoticedPeriod(uint64_t period);

    // Store side. `writer` stays registered until it succeeds or is forgotten (a store forgets itself when
    // it is destroyed).
    static void ReportFailure(IStorageWriter& writer, StorageFailure failure, std::string_view detail);
    static void ReportSuccess(IStorageWriter& writer);
    static void Forget(IStorageWriter& writer);

    // Engine side: retries the stores whose pause is over (each frame), or every failing store now.
    static void RetryIfDue();
    static void RetryNow();

    // A full device when the error says so or the folder's file system has almost no space left; any
    // other failure is a folder that cannot be written.
    [[nodiscard]] static StorageFailure FromErrno(int error, const std::filesystem::path& folder);
    [[nodiscard]] static StorageFailure FromFreeSpace(const std::filesystem::path& folder);

    // Forgets every store, the periods and the subscribers (the application's end, tests).
    static void Reset();
};

}  // namespace Platform::Engine
