#pragma once

#include <sqlite3.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>

namespace Platform::Testing {

// A SQLite file system in front of the real one that spoils what a test asks for the files under one
// folder, so a test drives a full disk, a failing sync or a folder it may not write without any of them:
// writes fail with SQLITE_FULL (or an I/O error) once a number of bytes have gone through, and so does
// the shared memory a write-ahead log needs; syncs fail from the Kth on; opens fail; or the folder acts
// read-only (its files open read-only, nothing new can be made in it, nothing deleted). Installed as the
// default file system while it lives, so every connection the code under test opens goes through it:
// make it before those connections and let it go after them. Files elsewhere pass through untouched.
class FaultInjectingVfs {
public:
    explicit FaultInjectingVfs(std::filesystem::path folder);
    ~FaultInjectingVfs();
    FaultInjectingVfs(const FaultInjectingVfs&) = delete;
    FaultInjectingVfs& operator=(const FaultInjectingVfs&) = delete;

    // Writes fail with `code` once `bytes` more bytes have been written (with SQLITE_FULL: once the files
    // have grown by that much, as a full device still overwrites what it holds); so do new shared-memory
    // regions.
    void FailWritesAfter(std::int64_t bytes, int code = SQLITE_FULL);
    // From the `nth` sync from now on (1: the next), `times` syncs fail with `code`.
    void FailSync(int nth, int times = 1 << 30, int code = SQLITE_IOERR_FSYNC);
    // Every open fails with `code`.
    void FailOpens(int code = SQLITE_CANTOPEN);
    void MakeFolderReadOnly();
    // Everything passes again.
    void Heal();

    [[nodiscard]] int FailedWrites() const { return failedWrites_; }

    // Replaces a file with bytes that are no database at all (a damaged file, not a failing device).
    static void WriteRandomBytes(const std::filesystem::path& file);
    // A file's bytes, to show it is untouched.
    [[nodiscard]] static std::string ReadBytes(const std::filesystem::path& file);
    // A database file's change counter (header bytes 24-27): one more with every write transaction.
    [[nodiscard]] static std::uint32_t ChangeCounter(const std::filesystem::path& file);
    [[nodiscard]] int FailedSyncs() const { return failedSyncs_; }

    // An open file as this file system hands it out.
    struct File;

private:
    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags);
    static int Delete(sqlite3_vfs* vfs, const char* name, int syncDir);
    static int Access(sqlite3_vfs* vfs, const char* name, int flags, int* result);
    static int Close(sqlite3_file* file);
    static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset);
    static int Sync(sqlite3_file* file, int flags);
    static int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out);
    static FaultInjectingVfs& Of(sqlite3_vfs* vfs);
    [[nodiscard]] bool Watches(const char* name) const;

    std::string folder_;
    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};

    std::atomic<bool> writesLimited_{false};
    std::atomic<std::int64_t> writeBudget_{0};
    std::atomic<int> writeCode_{SQLITE_FULL};
    std::atomic<int> syncsUntilFailure_{0};
    std::atomic<int> syncFailuresLeft_{0};
    std::atomic<int> syncCode_{SQLITE_IOERR_FSYNC};
    std::atomic<int> openCode_{SQLITE_OK};
    std::atomic<bool> readOnly_{false};
    std::atomic<int> failedWrites_{0};
    std::atomic<int> failedSyncs_{0};
};

}  // namespace Platform::Testing
