/*
 * Detects a previous run that ended without warning by means of a flag kept in PlayerPrefs. The
 * flag is set while the game is paused or has quit and cleared when it resumes, so a process that
 * dies in the foreground after a resume leaves it cleared. The next Initialize sees that and
 * records a crash in a second stored flag.
 */
#include "Quillmoor/Diagnostics/AndroidDiagnosticsPlatform.h"

#include <utility>

#include "Platform/Engine/PlayerPrefs.h"
#include "Quillmoor/PlayerLoop/IApplicationPauseChangedEngineEventMediator.h"
#include "Quillmoor/PlayerLoop/IApplicationQuitInvokedEngineEventMediator.h"

namespace Tarnwick::Quillmoor::Diagnostics {

using Platform::Engine::PlayerPrefs;

namespace {
void StoreFlag(const char* key, bool value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
    // Saved at once, because a value still waiting to be written could be lost if the process
    // dies.
    PlayerPrefs::Save();
}
}  // namespace

AndroidDiagnosticsPlatform::AndroidDiagnosticsPlatform(
    std::shared_ptr<PlayerLoop::IApplicationPauseChangedEngineEventMediator> pauseChangedMediator,
    std::shared_ptr<PlayerLoop::IApplicationQuitInvokedEngineEventMediator> quitInvokedMediator)
    : pauseChangedMediator_(std::move(pauseChangedMediator)),
      quitInvokedMediator_(std::move(quitInvokedMediator)) {}

bool AndroidDiagnosticsPlatform::StateFlag() {
    // Defaults to set, so a first launch with nothing stored does not count as a crash.
    return PlayerPrefs::GetInt(STATE_FLAG_PREF_KEY, 1) != 0;
}

void AndroidDiagnosticsPlatform::SetStateFlag(bool value) {
    StoreFlag(STATE_FLAG_PREF_KEY, value);
}

bool AndroidDiagnosticsPlatform::HasUserExperiencedCrashes() const {
    return PlayerPrefs::GetInt(HAS_USER_EXPERIENCED_CRASHES_PREF_KEY, 0) != 0;
}

void AndroidDiagnosticsPlatform::SetHasUserExperiencedCrashes(bool value) {
    StoreFlag(HAS_USER_EXPERIENCED_CRASHES_PREF_KEY, value);
}

void AndroidDiagnosticsPlatform::Initialize() {
    // Must be read before subscribing, since the handlers overwrite the previous run's value. The
    // crash flag is only ever raised here, so a later normal run does not clear it.
    if (!StateFlag()) {
        SetHasUserExperiencedCrashes(true);
    }
    pauseSubscription_ = pauseChangedMediator_->OnApplicationPauseChanged().Subscribe(
        [this](bool paused) { HandlePauseChanged(paused); });
    quitSubscription_ = quitInvokedMediator_->OnApplicationQuitInvoked().Subscribe([this] { HandleQuit(); });
}

void AndroidDiagnosticsPlatform::Dispose() {
    pauseSubscription_.Dispose();
    quitSubscription_.Dispose();
}

void AndroidDiagnosticsPlatform::HandlePauseChanged(bool paused) {
    SetStateFlag(paused);
}

void AndroidDiagnosticsPlatform::HandleQuit() {
    SetStateFlag(true);
}

}  // namespace Tarnwick::Quillmoor::Diagnostics
