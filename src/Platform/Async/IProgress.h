#pragma once

namespace Platform::Async {

// Receives progress values from an operation.
template <class T>
class IProgress {
public:
    virtual ~IProgress() = default;
    virtual void Report(T value) = 0;
};

}  // namespace Platform::Async
