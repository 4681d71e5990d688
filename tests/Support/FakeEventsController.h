/*
 * Answers event questions from two public collections that are read afresh at each call, so a test
 * may change them at any time. The two are independent: a task can count as part of an event while
 * no event is running. Starting or completing an event changes neither collection.
 */
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Quillmoor/Events/IEventsController.h"
#include "Quillmoor/GameSave/Events/EventSave.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"

namespace Tarnwick::Quillmoor::Testing {

// Events as a test sets them: `running` names the running events (each with a default window), and a task
// belongs to an event when its chain is in `eventChains`. Counts the task questions.
class FakeEventsController final : public Events::IEventsController {
public:
    FakeEventsController() = default;
    explicit FakeEventsController(std::set<std::string> chains) : eventChains(std::move(chains)) {}

    void Initialize() override {}
    void StartEvent(std::string_view /*identifier*/) override {}
    void CompleteEvent(std::string_view /*identifier*/) override {}
    [[nodiscard]] std::vector<EventPtr> GetActiveEvents() const override {
        std::vector<EventPtr> events;
        for (const auto& identifier : running) {
            // Built anew on each call, so edits to a returned event are not seen by the next call.
            auto event = std::make_shared<GameSave::Events::EventSave>();
            event->SetIdentifier(identifier);
            events.push_back(std::move(event));
        }
        return events;
    }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Events::IEventConfig>> GetConfig(
        std::string_view /*identifier*/) const override {
        return {};
    }
    [[nodiscard]] Tarnwick::Common::Option<EventPtr> GetActiveEvent(
        std::string_view identifier) const override {
        // The list lives until the loop ends. If `running` holds a name twice, the first match is
        // returned.
        for (const auto& event : GetActiveEvents()) {
            if (event->Identifier() == identifier) {
                return event;
            }
        }
        return {};
    }
    [[nodiscard]] bool IsTaskPartOfActiveEvents(const Gameplay::Tasks::TaskData& task) const override {
        // Counted before the lookup, so a question answered with false counts too.
        ++asked;
        return eventChains.contains(task.Type());
    }
    [[nodiscard]] Tarnwick::Common::Option<EventPtr> GetEvent(
        std::string_view /*identifier*/) const override {
        return {};
    }
    [[nodiscard]] std::vector<EventPtr> GetAllEvents() const override { return {}; }

    std::set<std::string> eventChains;
    std::vector<std::string> running;
    // Mutable because the question that raises it is const.
    mutable int asked = 0;
};

}  // namespace Tarnwick::Quillmoor::Testing
