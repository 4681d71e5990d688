/*
 * Puts a SQLite file system in front of the default one, passing calls on to it and stepping in at
 * opens, deletes, access checks, writes, syncs and shared-memory maps. Each open file is a small
 * header followed by the real file's storage; the header leads back to the owner, which holds the
 * fault settings. Write and sync faults are looked up at each call and so reach files already
 * open, while open and read-only faults act on a file when it is opened.
 */
#include "Support/FaultInjectingVfs.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

namespace Platform::Testing {

// Our part of an open file; the real file system's part follows it in the same allocation.
struct FaultInjectingVfs::File {
    // Must stay the first member: SQLite knows only a sqlite3_file pointer, and the casts back to
    // File rely on the two sharing an address.
    sqlite3_file base;
    FaultInjectingVfs* owner;
    sqlite3_file* real;
    // Settled at open, because later calls on the file bring no name to check.
    bool watched;
};

namespace {

sqlite3_file* RealOf(sqlite3_file* file) {
    return reinterpret_cast<FaultInjectingVfs::File*>(file)->real;
}

}  // namespace

FaultInjectingVfs& FaultInjectingVfs::Of(sqlite3_vfs* vfs) {
    return *static_cast<FaultInjectingVfs*>(vfs->pAppData);
}

FaultInjectingVfs::FaultInjectingVfs(std::filesystem::path folder) {
    std::error_code ec;
    // Links are resolved so the prefix can match the full names that reach Open. The weak form
    // also accepts a folder that does not exist yet; on an error the path is used as given.
    auto canonical = std::filesystem::weakly_canonical(std::filesystem::absolute(folder), ec);
    folder_ = (ec ? folder : canonical).string();
    // The closing slash keeps neighbours out: "/tmp/db/" does not match "/tmp/db2/a", while
    // "/tmp/db" would.
    if (!folder_.empty() && folder_.back() != '/') {
        folder_ += '/';
    }
    // Null asks for the current default. This has to come before our own registration, or the
    // wrapper would find itself.
    real_ = sqlite3_vfs_find(nullptr);
    if (real_ == nullptr) {
        throw std::runtime_error("FaultInjectingVfs: no file system to wrap");
    }
    // SQLite decides by version which later members it may call, so this claims no more than the
    // real one offers, and at most 3, the newest level filled in below.
    vfs_.iVersion = std::min(real_->iVersion, 3);
    // SQLite allocates this many bytes for each file it opens, which gives room for our header and
    // the real file behind it.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.mxPathname = real_->mxPathname;
    vfs_.zName = "quill-faults";
    vfs_.pAppData = this;
    vfs_.xOpen = &Open;
    vfs_.xDelete = &Delete;
    vfs_.xAccess = &Access;
    // The forwarding lambdas capture nothing, so they convert to plain C function pointers, and
    // they find the owner through Of. They pass the real file system on, not ours, because its
    // functions may read their own fields from that argument.
    vfs_.xFullPathname = [](sqlite3_vfs* vfs, const char* name, int size, char* out) {
        sqlite3_vfs* real = Of(vfs).real_;
        return real->xFullPathname(real, name, size, out);
    };
    vfs_.xDlOpen = [](sqlite3_vfs* vfs, const char* name) {
        sqlite3_vfs* real = Of(vfs).real_;
        return real->xDlOpen(real, name);
    };
    vfs_.xDlError = [](sqlite3_vfs* vfs, int size, char* out) {
        sqlite3_vfs* real = Of(vfs).real_;
        real->xDlError(real, size, out);
    };
    vfs_.xDlSym = [](sqlite3_vfs* vfs, void* handle, const char* symbol) {
        sqlite3_vfs* real = Of(vfs).real_;
        return real->xDlSym(real, handle, symbol);
    };
    vfs_.xDlClose = [](sqlite3_vfs* vfs, void* handle) {
        sqlite3_vfs* real = Of(vfs).real_;
        real->xDlClose(real, handle);
    };
    vfs_.xRandomness = [](sqlite3_vfs* vfs, int size, char* out) {
        sqlite3_vfs* real = Of(vfs).real_;
        return real->xRandomness(real, size, out);
    };
    vfs_.xSleep = [](sqlite3_vfs* vfs, int micros) {
        sqlite3_vfs* real = Of(vfs).real_;
        return real->xSleep(real, micros);
    };
    vfs_.xCurrentTime = [](sqlite3_vfs* vfs, double* out) {
        sqlite3_vfs* real = Of(vfs).real_;
        return real->xCurrentTime(real, out);
    };
    vfs_.xGetLastError = [](sqlite3_vfs* vfs, int size, char* out) {
        sqlite3_vfs* real = Of(vfs).real_;
        return real->xGetLastError != nullptr ? real->xGetLastError(real, size, out) : 0;
    };
    if (vfs_.iVersion >= 2) {
        vfs_.xCurrentTimeInt64 = [](sqlite3_vfs* vfs, sqlite3_int64* out) {
            sqlite3_vfs* real = Of(vfs).real_;
            return real->xCurrentTimeInt64(real, out);
        };
    }
    if (vfs_.iVersion >= 3) {
        vfs_.xSetSystemCall = [](sqlite3_vfs* vfs, const char* name, sqlite3_syscall_ptr call) {
            sqlite3_vfs* real = Of(vfs).real_;
            return real->xSetSystemCall(real, name, call);
        };
        vfs_.xGetSystemCall = [](sqlite3_vfs* vfs, const char* name) {
            sqlite3_vfs* real = Of(vfs).real_;
            return real->xGetSystemCall(real, name);
        };
        vfs_.xNextSystemCall = [](sqlite3_vfs* vfs, const char* name) {
            sqlite3_vfs* real = Of(vfs).real_;
            return real->xNextSystemCall(real, name);
        };
    }

    // A starting value; Open lowers it to what the real file supports.
    methods_.iVersion = 3;
    methods_.xClose = &Close;
    methods_.xRead = [](sqlite3_file* file, void* out, int amount, sqlite3_int64 offset) {
        sqlite3_file* real = RealOf(file);
        return real->pMethods->xRead(real, out, amount, offset);
    };
    methods_.xWrite = &Write;
    methods_.xTruncate = [](sqlite3_file* file, sqlite3_int64 size) {
        sqlite3_file* real = RealOf(file);
        return real->pMethods->xTruncate(real, size);
    };
    methods_.xSync = &Sync;
    methods_.xFileSize = [](sqlite3_file* file, sqlite3_int64* size) {
        sqlite3_file* real = RealOf(file);
        return real->pMethods->xFileSize(real, size);
    };
    methods_.xLock = [](sqlite3_file* file, int level) {
        sqlite3_file* real = RealOf(file);
        return real->pMethods->xLock(real, level);
    };
    methods_.xUnlock = [](sqlite3_file* file, int level) {
        sqlite3_file* real = RealOf(file);
        return real->pMethods->xUnlock(real, level);
    };
    methods_.xCheckReservedLock = [](sqlite3_file* file, int* out) {
        sqlite3_file* real = RealOf(file);
        return real->pMethods->xCheckReservedLock(real, out);
    };
    methods_.xFileControl = [](sqlite3_file* file, int op, void* arg) {
        sqlite3_file* real = RealOf(file);
        return real->pMethods->xFileControl(real, op, arg);
    };
    methods_.xSectorSize = [](sqlite3_file* file) {
        sqlite3_file* real = RealOf(file);
        return real->pMethods->xSectorSize(real);
    };
    methods_.xDeviceCharacteristics = [](sqlite3_file* file) {
        sqlite3_file* real = RealOf(file);
        return real->pMethods->xDeviceCharacteristics(real);
    };
    methods_.xShmMap = &ShmMap;
    methods_.xShmLock = [](sqlite3_file* file, int offset, int count, int flags) {
        sqlite3_file* real = RealOf(file);
        return real->pMethods->xShmLock(real, offset, count, flags);
    };
    methods_.xShmBarrier = [](sqlite3_file* file) {
        sqlite3_file* real = RealOf(file);
        real->pMethods->xShmBarrier(real);
    };
    methods_.xShmUnmap = [](sqlite3_file* file, int deleteFlag) {
        sqlite3_file* real = RealOf(file);
        return real->pMethods->xShmUnmap(real, deleteFlag);
    };
    methods_.xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
        sqlite3_file* real = RealOf(file);
        return real->pMethods->xFetch(real, offset, amount, out);
    };
    methods_.xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset, void* page) {
        sqlite3_file* real = RealOf(file);
        return real->pMethods->xUnfetch(real, offset, page);
    };

    // The 1 makes this the default, so connections that name no file system use it.
    if (sqlite3_vfs_register(&vfs_, 1) != SQLITE_OK) {
        throw std::runtime_error("FaultInjectingVfs: could not be registered");
    }
}

FaultInjectingVfs::~FaultInjectingVfs() {
    // The real one becomes the default again before ours goes. Ours must be unregistered here
    // because SQLite keeps a pointer to vfs_, which dies with this object.
    sqlite3_vfs_register(real_, 1);
    sqlite3_vfs_unregister(&vfs_);
}

void FaultInjectingVfs::FailWritesAfter(std::int64_t bytes, int code) {
    // The flag goes up last, so a write on another thread that sees it also finds the budget and
    // code in place.
    writeBudget_ = bytes;
    writeCode_ = code;
    writesLimited_ = true;
}

void FaultInjectingVfs::FailSync(int nth, int times, int code) {
    // The countdown is set last because it arms the fault. FailSync(3, 2) lets two syncs pass,
    // fails the third and fourth, and lets the fifth through.
    syncCode_ = code;
    syncFailuresLeft_ = times;
    syncsUntilFailure_ = nth;
}

void FaultInjectingVfs::FailOpens(int code) {
    openCode_ = code;
}

void FaultInjectingVfs::MakeFolderReadOnly() {
    readOnly_ = true;
}

void FaultInjectingVfs::Heal() {
    // The counts of failed writes and syncs are kept. A file opened while the folder was read-only
    // stays read-only until it is opened again.
    writesLimited_ = false;
    syncsUntilFailure_ = 0;
    syncFailuresLeft_ = 0;
    openCode_ = SQLITE_OK;
    readOnly_ = false;
}

void FaultInjectingVfs::WriteRandomBytes(const std::filesystem::path& file) {
    // A fixed seed, so each run writes the same bytes.
    std::mt19937 random(131);
    std::string bytes(16384, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random());
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string FaultInjectingVfs::ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t FaultInjectingVfs::ChangeCounter(const std::filesystem::path& file) {
    const std::string bytes = ReadBytes(file);
    std::uint32_t counter = 0;
    // The counter is stored big-endian: bytes 0, 0, 1, 2 give 258. A file that is missing or has
    // no more than 24 bytes gives 0.
    for (std::size_t i = 24; i < 28 && i < bytes.size(); ++i) {
        counter = (counter << 8) | static_cast<unsigned char>(bytes[i]);
    }
    return counter;
}

bool FaultInjectingVfs::Watches(const char* name) const {
    // SQLite opens temporary files with a null name; those are not watched. The prefix test also
    // takes in journals and logs beside a database, and files in subfolders.
    return name != nullptr && std::string_view(name).starts_with(folder_);
}

int FaultInjectingVfs::Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                            int* outFlags) {
    FaultInjectingVfs& self = Of(vfs);
    auto* ours = reinterpret_cast<File*>(file);
    // SQLite calls xClose after a failed open if the methods are set, so they stay null until
    // there is a real file to close.
    ours->base.pMethods = nullptr;
    ours->owner = &self;
    ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
    ours->watched = self.Watches(name);
    if (ours->watched && self.openCode_ != SQLITE_OK) {
        return self.openCode_;
    }
    const bool readOnly = ours->watched && self.readOnly_;
    if (readOnly) {
        int exists = 0;
        self.real_->xAccess(self.real_, name, SQLITE_ACCESS_EXISTS, &exists);
        // A file that is not there would have to be created, which a read-only folder refuses; one
        // that exists is opened without the write and create flags.
        if (exists == 0) {
            return SQLITE_CANTOPEN;
        }
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int rc = self.real_->xOpen(self.real_, name, ours->real, flags, outFlags);
    // Tests the methods and not rc: a failed real open may still have set them, and then our Close
    // must be reachable to pass the close on.
    if (ours->real->pMethods == nullptr) {
        return rc;
    }
    // Keeps SQLite from calling shared-memory or mapping methods that the real file does not have.
    self.methods_.iVersion = std::min(ours->real->pMethods->iVersion, 3);
    ours->base.pMethods = &self.methods_;
    if (readOnly && outFlags != nullptr) {
        *outFlags = (*outFlags & ~SQLITE_OPEN_READWRITE) | SQLITE_OPEN_READONLY;
    }
    return rc;
}

int FaultInjectingVfs::Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
    FaultInjectingVfs& self = Of(vfs);
    if (self.Watches(name) && self.readOnly_) {
        return SQLITE_IOERR_DELETE;
    }
    return self.real_->xDelete(self.real_, name, syncDir);
}

int FaultInjectingVfs::Access(sqlite3_vfs* vfs, const char* name, int flags, int* result) {
    FaultInjectingVfs& self = Of(vfs);
    const int rc = self.real_->xAccess(self.real_, name, flags, result);
    // The check itself succeeds and only its answer changes to "not writable"; questions about
    // existence get the real answer.
    if (rc == SQLITE_OK && flags == SQLITE_ACCESS_READWRITE && self.Watches(name) && self.readOnly_) {
        *result = 0;
    }
    return rc;
}

int FaultInjectingVfs::Close(sqlite3_file* file) {
    sqlite3_file* real = RealOf(file);
    // Our header needs no cleanup, as it owns nothing and SQLite frees the memory.
    return real->pMethods->xClose(real);
}

int FaultInjectingVfs::Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    auto* ours = reinterpret_cast<File*>(file);
    FaultInjectingVfs& self = *ours->owner;
    if (ours->watched && self.writesLimited_) {
        // A full device still overwrites what it holds; only growth needs room. Any other failure hits
        // every write.
        sqlite3_int64 size = 0;
        ours->real->pMethods->xFileSize(ours->real, &size);
        // The low byte of an extended code is its primary code, so extended forms of SQLITE_FULL
        // count as full too. In a file of 4096 bytes, writing 4096 at offset 0 needs nothing, and
        // at offset 4096 it needs 4096.
        const std::int64_t needed = (self.writeCode_ & 0xff) == SQLITE_FULL
                                        ? std::max<std::int64_t>(0, offset + amount - size)
                                        : amount;
        // A refused write stores nothing and leaves the budget as it is, so a smaller one may
        // still pass. All watched files draw on the same budget.
        if (self.writeBudget_ < needed) {
            ++self.failedWrites_;
            return self.writeCode_;
        }
        self.writeBudget_ -= needed;
    }
    return ours->real->pMethods->xWrite(ours->real, data, amount, offset);
}

int FaultInjectingVfs::Sync(sqlite3_file* file, int flags) {
    auto* ours = reinterpret_cast<File*>(file);
    FaultInjectingVfs& self = *ours->owner;
    // The order of the tests matters: only syncs of watched files count down, and at 0 the
    // countdown is off.
    if (ours->watched && self.syncsUntilFailure_ > 0 && --self.syncsUntilFailure_ == 0) {
        ++self.failedSyncs_;
        // With failures left, the countdown is set to 1 so that the very next sync fails as well.
        if (--self.syncFailuresLeft_ > 0) {
            self.syncsUntilFailure_ = 1;
        }
        return self.syncCode_;
    }
    return ours->real->pMethods->xSync(ours->real, flags);
}

int FaultInjectingVfs::ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    auto* ours = reinterpret_cast<File*>(file);
    FaultInjectingVfs& self = *ours->owner;
    // A full device cannot make room for a new region either.
    if (ours->watched && extend != 0 && self.writesLimited_ && self.writeBudget_ < size) {
        ++self.failedWrites_;
        *out = nullptr;
        return self.writeCode_;
    }
    return ours->real->pMethods->xShmMap(ours->real, region, size, extend, out);
}

}  // namespace Platform::Testing
