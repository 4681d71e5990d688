#pragma once

#include <string>

namespace Platform::Engine {

// A store that keeps what it could not write and can be asked to try again (see StorageHealth).
class IStorageWriter {
public:
    virtual ~IStorageWriter() = default;

    // Tries the writes that failed once more and reports the outcome to StorageHealth.
    virtual void RetryPendingWrites() = 0;
    // The file it writes, for the log.
    [[nodiscard]] virtual std::string StorageName() const = 0;
};

}  // namespace Platform::Engine
