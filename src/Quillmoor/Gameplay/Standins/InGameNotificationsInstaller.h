/*
 * Declares two notification signals on the dependency container when the installer runs.
 */
#pragma once

#include "Platform/Di/Container.h"
#include "Platform/Di/Installer.h"
#include "Quillmoor/Gameplay/Signals/DailyTaskNotificationUpdateSignal.h"
#include "Quillmoor/Gameplay/Signals/EventTaskNotificationUpdateSignal.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// Declares the daily tasks' and live events' badge counts.
class InGameNotificationsInstaller final : public Platform::Di::Installer {
public:
    // Keeps no state and binds no services, so its whole effect is the two declarations made on
    // the container it is given.
    void InstallBindings(Platform::Di::Container& container) override {
        container.DeclareSignal<Signals::DailyTaskNotificationUpdateSignal>();
        container.DeclareSignal<Signals::EventTaskNotificationUpdateSignal>();
    }
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
