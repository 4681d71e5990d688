#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/Event.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"

namespace Tarnwick::Time {
class ITimeProvider;
}

namespace Tarnwick::Time::UI {

class LocalizedTimeSpanFormatterBase;

// A countdown on the game's clock, written through a formatter asset into a localised text while the
// object is active, at most once per the formatter's interval. Tells once per deadline when it is reached.
class LocalizedDeadlinePresenter final : public Platform::Engine::Component {
public:
    LocalizedDeadlinePresenter() = default;
    LocalizedDeadlinePresenter(const LocalizedDeadlinePresenter&) = default;

    // Set in the template.
    std::shared_ptr<const LocalizedTimeSpanFormatterBase> TimePresentationBehaviour;
    Platform::Engine::ObjectRef<Platform::Localization::Localize> TimeRemainingText;
    Platform::Engine::ObjectRef<Platform::Localization::LocalizationParamsManager> LocalizationParamsManager;

    // Without a clock the device's UTC time is used.
    void Init(std::shared_ptr<const ITimeProvider> timeProvider);
    // Shows the new deadline (UTC) at once, and arms DeadlineReached again.
    void SetDeadline(Platform::DateTime deadline);

    // Raised once per deadline, when the remaining time is first seen at or below zero.
    [[nodiscard]] Platform::Event<>& DeadlineReached() { return *deadlineReached_; }

protected:
    void Update() override;

private:
    void Present();

    Common::Option<Platform::DateTime> deadline_;
    std::shared_ptr<const ITimeProvider> timeProvider_;  // null: the device clock
    Common::Option<Platform::DateTime> lastPresentedTime_;
    bool hasSentDeadlineReached_ = false;
    Platform::Engine::RuntimeOnly<Platform::Event<>> deadlineReached_;
};

}  // namespace Tarnwick::Time::UI
