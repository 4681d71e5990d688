/*
 * Exercises the factory that turns a task into a card object under a parent transform. A request
 * first goes through the registered overrides, each a factory paired with a predicate, and falls
 * back to the default template when no predicate accepts the task. The fixture wires a real
 * factory to a recording template source, so tests can see both the card made and whether the
 * default template was asked for. The last test leaves the factory aside and checks the real
 * provider's name rules against the engine's resource registry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/UI/TaskCardPresenterFactory.h"
#include "Quillmoor/Gameplay/Tasks/UI/TaskCardTemplateProvider.h"
#include "Quillmoor/VisualProgression/TaskCard.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::LogType;
using Names = std::vector<std::string>;
using CardOption = Tarnwick::Common::Option<GameObject*>;

// Templates by name, each a bare card; notes every name asked for.
class RecordingTemplates final : public ITaskCardTemplateProvider {
public:
    CardOption Get(std::string_view name) override {
        // The name is noted before the availability check, so a failed lookup counts as asked too.
        asked.emplace_back(name);
        if (!available) {
            return {};
        }
        // The template is built once and reused by later calls. It stays inactive, so an active
        // card in a test shows that the factory switched the card on.
        if (!card) {
            card = GameObject::Create("Template");
            card->AddComponent<VisualProgression::TaskCard>();
            card->SetActive(false);
        }
        return card;
    }
    Names asked;
    bool available = true;
    GameObject* card = nullptr;
};

// An override that makes a bare object named after itself, or none.
class NamedFactory final : public ITaskCardPresenterFactory {
public:
    explicit NamedFactory(std::string name, bool makes = true) : name_(std::move(name)), makes_(makes) {}
    CardOption Instantiate(const std::shared_ptr<TaskData>& /*task*/,
                           Platform::Engine::Transform& parent) override {
        // An empty option stands for an override that accepted the task but could not make a card,
        // which differs from a predicate that declines.
        if (!makes_) {
            return {};
        }
        return GameObject::Create(name_, &parent);
    }

private:
    std::string name_;
    bool makes_;
};

class TaskCardPresenterFactoryTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        parent = GameObject::Create("List");
        container = Platform::Di::Container::Create();
        factory = std::make_unique<TaskCardPresenterFactory>(*container, templates);
    }
    static std::shared_ptr<TaskData> Task(const char* chain) {
        auto task = std::make_shared<TaskData>();
        task->SetType(chain);
        task->SetLevel(1);
        return task;
    }
    // Runs one request and reduces it to a name, with "none" for an empty option. The card hangs
    // under `parent`, so tests can also reach it as a child.
    std::string Made(const char* chain) {
        auto* card = factory->Instantiate(Task(chain), parent->GetTransform()).GetOrElse(nullptr);
        return card != nullptr ? card->Name() : "none";
    }

    GameObject* parent = nullptr;
    std::shared_ptr<Platform::Di::Container> container;
    // Declared before `factory`, and members are destroyed in reverse order, so the factory goes
    // first, while the container and the templates still exist.
    std::shared_ptr<RecordingTemplates> templates = std::make_shared<RecordingTemplates>();
    std::unique_ptr<TaskCardPresenterFactory> factory;
};

TEST_F(TaskCardPresenterFactoryTest, WithoutOverridesEveryTaskGetsTheDefaultCardNamedAfterIt) {
    EXPECT_EQ(Made("A"), "Task_A1");
    EXPECT_EQ(Made("B"), "Task_B1");
    // Two cards lead to two lookups: the factory asks for the template again for each card.
    EXPECT_EQ(templates->asked, (Names{"Task", "Task"}));
    auto* card = parent->GetTransform().GetChild(0);
    // Type "A" at level 1 gives the id "A1", which is also the suffix of the card's name,
    // "Task_A1".
    EXPECT_EQ(card->GetGameObject().GetComponent<VisualProgression::TaskCard>()->Data->GetId(), "A1");
    EXPECT_TRUE(card->GetGameObject().ActiveSelf());
}

TEST_F(TaskCardPresenterFactoryTest, TheFirstOverrideThatTakesATaskMakesItsCardAndANoneStaysNone) {
    const auto events = std::make_shared<NamedFactory>("EventCard");
    const auto other = std::make_shared<NamedFactory>("OtherCard");
    const auto broken = std::make_shared<NamedFactory>("Broken", false);
    factory->RegisterOverride(events, [](const TaskData& task) { return task.Type() == "Event"; });
    // This predicate also accepts "Event" and "Broken", so the order of registration decides:
    // "Event" goes to `events`, registered earlier, and "Broken" can reach its own factory only
    // after `other` is removed.
    factory->RegisterOverride(other, [](const TaskData& task) { return task.Type() != "Plain"; });
    factory->RegisterOverride(broken, [](const TaskData& task) { return task.Type() == "Broken"; });

    EXPECT_EQ(Made("Event"), "EventCard");
    EXPECT_EQ(Made("Shop"), "OtherCard");
    EXPECT_EQ(Made("Plain"), "Task_Plain1");

    factory->UnregisterOverride(other);
    EXPECT_EQ(Made("Broken"), "none") << "the default card is not tried";
    // Only "Plain" fell through to the default template; cards made or refused by an override
    // never ask the provider.
    EXPECT_EQ(templates->asked, (Names{"Task"}));
}

TEST_F(TaskCardPresenterFactoryTest, UnregisteringAFactoryRegisteredTwiceRemovesBoth) {
    const auto events = std::make_shared<NamedFactory>("EventCard");
    factory->RegisterOverride(events, [](const TaskData& task) { return task.Type() == "Fair"; });
    factory->RegisterOverride(events, [](const TaskData& task) { return task.Type() == "Race"; });
    // Removal goes by factory and not by predicate, so one call drops both the "Fair" and the
    // "Race" entry.
    factory->UnregisterOverride(events);
    EXPECT_EQ(Made("Fair"), "Task_Fair1");
    EXPECT_EQ(Made("Race"), "Task_Race1");
}

TEST_F(TaskCardPresenterFactoryTest, AMissingDefaultTemplateIsLoggedAndMakesNoCard) {
    templates->available = false;
    EXPECT_EQ(Made("A"), "none");
    EXPECT_EQ(Logs().Count(LogType::Exception, "Couldn't find entry with prefabName: Task"), 1);
}

TEST_F(TaskCardPresenterFactoryTest, TheProviderTakesOnlyPlainNamesUnderTheCardFolder) {
    // The provider is asked for "Fair_2" and has to put the folder in front of it to find this
    // entry.
    Platform::Engine::Resources::RegisterTemplate("Prefabs/UI/TaskCards/Fair_2", [](GameObject&) {});
    TaskCardTemplateProvider provider;
    EXPECT_NE(provider.Get("Fair_2").GetOrElse(nullptr), nullptr);
    EXPECT_EQ(provider.Get("Missing").GetOrElse(nullptr), nullptr);
    EXPECT_EQ(Logs().Count(LogType::Warning), 0) << "a missing template is no warning";
    // Path separators, an empty name and a space are all refused with one warning each, hence the
    // count of four below. "Missing" is well formed and merely absent, so it stays silent.
    for (const char* name : {"../x", "a/b", "", "Fair 2"}) {
        EXPECT_FALSE(provider.Get(name).HasValue()) << name;
    }
    EXPECT_EQ(Logs().Count(LogType::Warning, "is not a plain name"), 4);
    // The registry is static and outlives the fixture, so the entry is cleared to keep it from
    // later tests.
    Platform::Engine::Resources::Clear();
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
