#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/IStorageWriter.h"
#include "Platform/Engine/StorageHealth.h"
#include "Platform/Engine/Time.h"

namespace Platform::Testing {

// A store whose writes fail with `failure` until it is set to None; records the times it was asked to
// try again.
class FakeStorageWriter final : public Engine::IStorageWriter {
public:
    explicit FakeStorageWriter(std::string name) : name_(std::move(name)) {}
    ~FakeStorageWriter() override { Engine::StorageHealth::Forget(*this); }
    FakeStorageWriter(const FakeStorageWriter&) = delete;
    FakeStorageWriter& operator=(const FakeStorageWriter&) = delete;

    void Write() {
        if (failure == Engine::StorageFailure::None) {
            Engine::StorageHealth::ReportSuccess(*this);
        } else {
            Engine::StorageHealth::ReportFailure(*this, failure, name_ + ": refused");
        }
    }
    void RetryPendingWrites() override {
        retries.push_back(Engine::Time::UnscaledTime());
        Write();
    }
    [[nodiscard]] std::string StorageName() const override { return name_; }

    Engine::StorageFailure failure = Engine::StorageFailure::Full;
    std::vector<double> retries;

private:
    std::string name_;
};

}  // namespace Platform::Testing
