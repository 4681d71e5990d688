#pragma once

#include "Platform/Di/Container.h"
#include "Platform/Di/Installer.h"
#include "Quillmoor/Gameplay/Signals/DailyTaskNotificationUpdateSignal.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// Declares the daily tasks' badge count; the event count comes with the live events.
class InGameNotificationsInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override {
        container.DeclareSignal<Signals::DailyTaskNotificationUpdateSignal>();
    }
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
