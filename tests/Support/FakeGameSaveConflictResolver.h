/*
 * Settles save conflicts without waiting: each call stores both texts, then returns a completed
 * task with the preset result. That result serves all later calls until it is replaced, so it must
 * be set before the conflict it is meant to decide. The role is the base class, so one body serves
 * both resolver interfaces.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Quillmoor/OnlinePlay/IDefaultGameSaveConflictResolver.h"
#include "Quillmoor/OnlinePlay/IManualGameSaveConflictResolver.h"

namespace Tarnwick::Quillmoor::Testing {

// A resolver of one role that answers with a set result and records the two texts of each conflict.
template <class TRole>
class FakeGameSaveConflictResolver final : public TRole {
public:
    struct Conflict {
        std::string localSave;
        std::string remoteSave;
    };

    Platform::Async::Task<OnlinePlay::GameSaveConflictResolverResult> ResolveConflict(
        std::string localSave, std::string remoteSave, Platform::Async::CancellationToken) override {
        conflicts_.push_back({std::move(localSave), std::move(remoteSave)});
        return Platform::Async::Task<OnlinePlay::GameSaveConflictResolverResult>::FromResult(result_);
    }

    void SetResult(OnlinePlay::GameSaveConflictResolverResult result) { result_ = result; }
    // The reference also shows conflicts recorded later, but references to single elements may
    // dangle once the vector grows.
    [[nodiscard]] const std::vector<Conflict>& Conflicts() const { return conflicts_; }

private:
    OnlinePlay::GameSaveConflictResolverResult result_ = OnlinePlay::GameSaveConflictResolverResult::Remote;
    std::vector<Conflict> conflicts_;
};

using FakeDefaultGameSaveConflictResolver =
    FakeGameSaveConflictResolver<OnlinePlay::IDefaultGameSaveConflictResolver>;
using FakeManualGameSaveConflictResolver =
    FakeGameSaveConflictResolver<OnlinePlay::IManualGameSaveConflictResolver>;

}  // namespace Tarnwick::Quillmoor::Testing
