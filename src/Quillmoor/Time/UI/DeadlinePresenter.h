#pragma once

#include <memory>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Time/UI/IFormatter.h"

namespace Tarnwick::Interfaces {
class IUtcClock;
}

// The older countdown: plain rich text on the device clock (or the clock it is given), refreshed every second
// while the object is active or resumed.
class DeadlinePresenter final : public Platform::Engine::Component {
public:
    DeadlinePresenter();
    DeadlinePresenter(const DeadlinePresenter& other);
    ~DeadlinePresenter() override;

    // Set in the template.
    Platform::Engine::ObjectRef<Platform::Ui::Text> Target;
    bool UseDigital = false;

    // Counts against this clock instead of the device's (the game's corrected clock, say).
    void SetClock(std::shared_ptr<const Tarnwick::Interfaces::IUtcClock> clock);
    // A time without a zone counts as local. Refreshes the text at once.
    void SetDeadline(Platform::DateTime deadline);
    // From the device's UTC time now.
    void SetDeadline(Platform::TimeSpan fromNow);
    void Resume();
    void Pause();
    // Negative once passed.
    [[nodiscard]] Platform::TimeSpan GetTimeUntilDeadline() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    Platform::Async::Task<> RefreshLoop(Platform::Async::CancellationToken token);

    std::unique_ptr<IFormatter<Platform::TimeSpan, std::string>> formatter_;
    Platform::DateTime deadline_ = Platform::DateTime::UtcNow();
    std::shared_ptr<const Tarnwick::Interfaces::IUtcClock> clock_;
    bool isUpdating_ = false;
    Platform::Engine::RuntimeOnly<std::shared_ptr<Platform::Async::CancellationTokenSource>> cts_;
};
