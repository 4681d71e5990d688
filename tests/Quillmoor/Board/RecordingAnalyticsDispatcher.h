/*
 * Stands in for the analytics controller and keeps each raised event in a list, so that board
 * tests can check what was reported. HandleSignal appends to the list, Of filters it by type, and
 * the two report methods reduce the matches to their levels, in the order the events were raised.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Board/IBoardAreaUnlockableAnalyticsEvent.h"
#include "Quillmoor/Board/IBoardAreaUnlockedAnalyticsEvent.h"
#include "Quillmoor/Board/IBoardDataAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Board::Tests {

// Every analytics event handed over, with the interface it was raised as.
class RecordingAnalyticsDispatcher final : public Analytics::IAnalyticsController {
public:
    void StartAnalyticsServices(
        const std::shared_ptr<Platform::Services::GameServer::ISession>& /*session*/) override {}
    using IAnalyticsController::HandleSignal;
    // The using declaration above keeps any other HandleSignal overloads of the base class
    // visible, which this override would otherwise hide.
    void HandleSignal(std::type_index eventType, std::shared_ptr<const void> analyticsEvent) override {
        events.emplace_back(eventType, std::move(analyticsEvent));
    }

    // Matches the exact type index, so an event raised as another interface is not found. The cast
    // back from void relies on the event having been stored under the type its pointer had before.
    template <class T>
    [[nodiscard]] std::vector<std::shared_ptr<const T>> Of() const {
        std::vector<std::shared_ptr<const T>> found;
        for (const auto& [type, event] : events) {
            if (type == std::type_index(typeid(T))) {
                found.push_back(std::static_pointer_cast<const T>(event));
            }
        }
        return found;
    }
    [[nodiscard]] std::vector<int32_t> UnlockableReports() const {
        return Levels<IBoardAreaUnlockableAnalyticsEvent>();
    }
    [[nodiscard]] std::vector<int32_t> UnlockedReports() const {
        return Levels<IBoardAreaUnlockedAnalyticsEvent>();
    }

    std::vector<std::pair<std::type_index, std::shared_ptr<const void>>> events;

private:
    template <class T>
    [[nodiscard]] std::vector<int32_t> Levels() const {
        std::vector<int32_t> levels;
        for (const auto& event : Of<T>()) {
            levels.push_back(event->Level());
        }
        return levels;
    }
};

}  // namespace Tarnwick::Quillmoor::Board::Tests
