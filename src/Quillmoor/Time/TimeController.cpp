/*
 * Corrects the device clock by an offset that is replaced whenever a server state arrives.
 * Initialize applies the stored state and then listens for changes; after Dispose the last offset
 * stays in use.
 */
#include "Quillmoor/Time/TimeController.h"

#include <stdexcept>
#include <utility>

#include "Quillmoor/OnlinePlay/ServerStateSynchronizing/IServerState.h"

namespace Tarnwick::Time {

TimeController::TimeController(
    std::shared_ptr<Quillmoor::OnlinePlay::IServerStateController> serverStateController)
    : serverStateController_(std::move(serverStateController)) {
    if (!serverStateController_) {
        throw std::invalid_argument("TimeController: no server-state controller");
    }
}

Platform::DateTime TimeController::CurrentUtc() const {
    return Platform::DateTime::UtcNow() + timeOffset_;
}

Platform::DateTime TimeController::CurrentLocal() const {
    return Platform::DateTime::Now() + timeOffset_;
}

void TimeController::Initialize() {
    // Applied before subscribing, so the clock is right without waiting for the next change.
    serverStateController_->GetServerState().MatchSome(
        [this](const std::shared_ptr<const Quillmoor::OnlinePlay::IServerState>& state) {
            UpdateServerTimeOffset(*state);
        });
    serverStateChangedSubscription_ = serverStateController_->ServerStateChanged().Subscribe(
        [this](const std::shared_ptr<const Quillmoor::OnlinePlay::IServerState>& state) {
            // A change to no state keeps the previous offset.
            if (state) {
                UpdateServerTimeOffset(*state);
            }
        });
}

void TimeController::Dispose() {
    // The handler captures this object, so the subscription must end before the object does.
    serverStateChangedSubscription_.Dispose();
}

void TimeController::UpdateServerTimeOffset(const Quillmoor::OnlinePlay::IServerState& serverState) {
    // If the server says 12:05:00 when the device reads 12:00:00, the offset is +5 minutes.
    timeOffset_ = serverState.ServerTime() - Platform::DateTime::UtcNow();
}

}  // namespace Tarnwick::Time
