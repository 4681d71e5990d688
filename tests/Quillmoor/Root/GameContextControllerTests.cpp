#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Di/BindingBuilder.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ResolveException.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/ObjectLookupException.h"
#include "Platform/Engine/SceneManager.h"
#include "Quillmoor/Bundle/BundleController.h"
#include "Quillmoor/Bundle/ConversionOfferPopupHandler.h"
#include "Quillmoor/DailyTasks/DailyTaskController.h"
#include "Quillmoor/DynamicBundles/DynamicBundleController.h"
#include "Quillmoor/Facebook/FacebookLogInRewardController.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/IReadOnlyGeneralSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerMetadataSave.h"
#include "Quillmoor/GameSave/PlayerMetadataSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialController.h"
#include "Quillmoor/Gameplay/Tasks/EnsureEligibleTaskUnlocks.h"
#include "Quillmoor/Gameplay/Tasks/TaskController.h"
#include "Quillmoor/Gifts/GiftsController.h"
#include "Quillmoor/Items/HighestDiscoveredLevels.h"
#include "Quillmoor/Items/IItemDiscoveryController.h"
#include "Quillmoor/Root/ContextObject.h"
#include "Quillmoor/Root/FakeGameSaveController.h"
#include "Quillmoor/Root/GameContextController.h"
#include "Quillmoor/Root/MainSceneBuilder.h"
#include "Quillmoor/Root/RootContext.h"
#include "Quillmoor/Root/StartFakes.h"
#include "Quillmoor/ScriptedFlow/CutscenesAnalyticsController.h"
#include "Quillmoor/ScriptedFlow/MovieHandle.h"
#include "Quillmoor/Shop/ShopController.h"
#include "Quillmoor/Shop/ShopManager.h"
#include "Quillmoor/Social/InvitesAdvertisementPopupHandler.h"
#include "Quillmoor/UI/Core/PopupsController.h"
#include "Quillmoor/UI/InfoManager.h"
#include "Quillmoor/UI/NotificationHandler.h"
#include "Quillmoor/VisualProgression/TaskPopup.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::Testing {
namespace {

using Platform::Di::Container;

class SessionOf final : public IApplicationSessionInfo {
public:
    explicit SessionOf(bool firstSession) : firstSession_(firstSession) {}
    void Initialize() override {}
    [[nodiscard]] bool IsFirstSession() const override { return firstSession_; }
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> GetFirstSessionStartTime() const override {
        return {};
    }
    [[nodiscard]] int GetRetentionDays() const override { return 0; }
    Platform::TimeSpan GetDailySessionLength() override { return {}; }

private:
    bool firstSession_;
};

class JournalDiscoveries final : public Items::IItemDiscoveryController {
public:
    explicit JournalDiscoveries(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    [[nodiscard]] bool IsItemTeased(const Gameplay::Data::IItemData&) const override { return false; }
    [[nodiscard]] bool IsItemRevealed(const Gameplay::Data::IItemData&) const override { return false; }
    [[nodiscard]] bool IsItemDiscovered(const Gameplay::Data::IItemData&) const override { return false; }
    void SetItemDiscovered(const Gameplay::Data::IItemData&) override {}
    void SetInitialItemDiscoveries() override { journal_->push_back("InitialDiscoveries"); }
    [[nodiscard]] Items::HighestDiscoveredLevels GetHighestDiscoveredLevelPerItemType() const override {
        return Items::HighestDiscoveredLevels(nullptr);
    }

private:
    std::shared_ptr<Journal> journal_;
};

class NamedRunner final : public Root::IContextStartupRunner {
public:
    NamedRunner(std::shared_ptr<Journal> journal, std::string name)
        : journal_(std::move(journal)), name_(std::move(name)) {}
    Task<> Run(CancellationToken) override {
        journal_->push_back(name_);
        return Task<>::CompletedTask();
    }

private:
    std::shared_ptr<Journal> journal_;
    std::string name_;
};

// A game context over recording fakes and do-nothing stand-ins, starting the real main scene.
class GameContextStartTest : public Platform::Testing::EngineFixture {
protected:
    void TearDown() override {
        for (auto& context : contexts_) {
            context->Dispose();
        }
        contexts_.clear();
        Platform::Engine::SceneManager::ClearRegistrations();
        EngineFixture::TearDown();
    }

    std::shared_ptr<Root::IGameContextController> Build() {
        auto context = Root::ContextObject::CreateAndInitializeWithMethod(
            [this](Container& container) {
                container.Bind<GameSave::IGameSaveController>().FromInstance(save_);
                container.Bind<Tarnwick::UI::IUIRootController>().FromInstance(ui_);
                container.Bind<IApplicationSessionInfo>().FromInstance(
                    std::make_shared<SessionOf>(firstSession_));
                container.Bind<Items::IItemDiscoveryController>().FromInstance(
                    std::make_shared<JournalDiscoveries>(journal_));
                container.BindInterfacesTo<ScriptedFlow::CutscenesAnalyticsController>().AsSingle();
                container.BindInterfacesTo<DailyTasks::DailyTaskController>().AsSingle();
                container.Bind<Gameplay::Tasks::EnsureEligibleTaskUnlocks>().AsSingle();
                container.BindInterfacesTo<Gameplay::Tasks::TaskController>().AsSingle();
                container.Bind<Shop::ShopController>().AsSingle();
                container.BindInterfacesTo<Bundle::BundleController>().AsSingle();
                container.BindInterfacesTo<DynamicBundles::DynamicBundleController>().AsSingle();
                container.Bind<Bundle::ConversionOfferPopupHandler>().AsSingle();
                container.Bind<Social::InvitesAdvertisementPopupHandler>().AsSingle();
                container.BindInterfacesTo<Facebook::FacebookLogInRewardController>().AsSingle();
                container.BindInterfacesTo<Gameplay::PromptTutorial::TutorialController>().AsSingle();
                container.BindInterfacesTo<Gifts::GiftsController>().AsSingle();
                container.BindInterfacesTo<Tarnwick::UI::PopupsController>().AsSingle();
                Root::GameContextController::BindAsGameContextController(container);
            },
            {});
        contexts_.push_back(context);
        return context->Container()->Resolve<Root::IGameContextController>();
    }

    Task<> Start(Root::IGameContextController& controller) {
        return controller.Start({}, CancellationToken::None());
    }

    void Pump(const Task<>& task, int maxFrames = 200) {
        for (int frame = 0; frame < maxFrames && !task.IsCompleted(); ++frame) {
            RunFrames(1);
        }
    }

    // Journals the saving switch with what the live save held at that moment.
    void WatchSaveSwitch() {
        save_->onSaveAllowed = [this](bool allowed) {
            const auto general = save_->save->GeneralSave().GetOrElse(nullptr);
            journal_->push_back(
                std::string(allowed ? "SaveOn" : "SaveOff") + " commands=" + std::to_string(save_->commands) +
                " initialized=" + (general != nullptr && general->HasInitialized() ? "yes" : "no"));
        };
    }

    void SeedInitializedSave() {
        auto general = std::make_shared<GameSave::GeneralSave>();
        general->SetHasInitialized(true);
        save_->save->SetGeneralSave(general);
    }

    std::shared_ptr<Journal> journal_ = std::make_shared<Journal>();
    std::shared_ptr<FakeGameSaveController> save_ = std::make_shared<FakeGameSaveController>();
    std::shared_ptr<RecordingUIRootController> ui_ = std::make_shared<RecordingUIRootController>(journal_);
    bool firstSession_ = false;
    std::vector<std::shared_ptr<Root::ContextObject>> contexts_;
};

TEST_F(GameContextStartTest, FirstRunCreatesTheInitialSaveAndWritesNothingBeforeSavingIsOn) {
    WatchSaveSwitch();
    const auto controller = Build();

    const auto start = Start(*controller);
    Pump(start);

    ASSERT_TRUE(start.IsCompleted());
    start.Result();
    // Initial save, version and initialisation flag are all in the live save before the first write.
    EXPECT_EQ(*journal_, (Journal{"InitialDiscoveries", "SaveOn commands=3 initialized=yes"}));
    EXPECT_EQ(save_->saveAllowedChanges, std::vector<bool>{true});
    const auto metadata = save_->save->PlayerMetadataSave().GetOrElse(nullptr);
    ASSERT_NE(metadata, nullptr);
    EXPECT_EQ(metadata->ApplicationSemanticVersion(), Platform::Engine::Application::Version());
}

TEST_F(GameContextStartTest, LaterRunRunsNoInitialSetUpAndCopesWithoutABoardSubSave) {
    SeedInitializedSave();
    WatchSaveSwitch();
    const auto controller = Build();

    const auto start = Start(*controller);
    Pump(start);

    ASSERT_TRUE(start.IsCompleted());
    start.Result();
    // Only the version and the initialisation flag: no initial save, no first-run discoveries.
    EXPECT_EQ(*journal_, (Journal{"SaveOn commands=2 initialized=yes"}));
}

TEST_F(GameContextStartTest, FirstSessionShowsTheIntroBlockingAndWaitsForItsVideo) {
    firstSession_ = true;
    const auto controller = Build();

    const auto start = Start(*controller);
    Pump(start, 30);

    ASSERT_EQ(ui_->shown.size(), 1U);
    EXPECT_EQ(ui_->shown[0].rootTypeName, "IntroCutsceneUIRoot");
    EXPECT_TRUE(ui_->shown[0].isBlocking);
    EXPECT_FALSE(start.IsCompleted());

    const auto movie = std::dynamic_pointer_cast<ScriptedFlow::MovieHandle>(ui_->shown[0].handle);
    ASSERT_NE(movie, nullptr);
    movie->SetVideoInitialized();
    Pump(start);
    EXPECT_TRUE(start.IsCompleted());
}

TEST_F(GameContextStartTest, LaterSessionShowsNoIntroAndDoesNotWait) {
    const auto controller = Build();

    const auto start = Start(*controller);
    Pump(start);

    EXPECT_TRUE(start.IsCompleted());
    EXPECT_TRUE(ui_->shown.empty());
}

TEST_F(GameContextStartTest, RunnersRunOnceInOrderAfterSavingIsOnAndAgainForANewContext) {
    SeedInitializedSave();
    save_->onSaveAllowed = [this](bool) { journal_->push_back("SaveOn"); };
    const auto first = Build();
    // Features own their runners; the controller only keeps them while they live.
    const auto profile1 = std::make_shared<NamedRunner>(journal_, "PlayerProfile#1");
    const auto teams1 = std::make_shared<NamedRunner>(journal_, "Teams#1");
    first->RegisterStartupRunner(profile1);
    first->RegisterStartupRunner(teams1);
    const auto firstStart = Start(*first);
    Pump(firstStart);
    ASSERT_TRUE(firstStart.IsCompleted());
    EXPECT_EQ(Root::RootContext::Container(), contexts_[0]->Container());

    // The restart: the old context goes, the start scene replaces the main scene, a new context starts.
    contexts_[0]->Dispose();
    const auto second = Build();
    const auto profile2 = std::make_shared<NamedRunner>(journal_, "PlayerProfile#2");
    const auto teams2 = std::make_shared<NamedRunner>(journal_, "Teams#2");
    second->RegisterStartupRunner(profile2);
    second->RegisterStartupRunner(teams2);
    const auto secondStart = Start(*second);
    Pump(secondStart);
    ASSERT_TRUE(secondStart.IsCompleted());

    EXPECT_EQ(*journal_,
              (Journal{"SaveOn", "PlayerProfile#1", "Teams#1", "SaveOn", "PlayerProfile#2", "Teams#2"}));
    EXPECT_EQ(Root::RootContext::Container(), contexts_[1]->Container());
    EXPECT_EQ(Root::RootContext::Container()->Resolve<Root::IGameContextController>(), second);
}

TEST_F(GameContextStartTest, BindsTheSceneScriptsAndPointsTheMetaViewSingletonsAtTheMetaView) {
    const auto controller = Build();
    const auto start = Start(*controller);
    Pump(start);
    ASSERT_TRUE(start.IsCompleted());

    auto& container = *contexts_[0]->Container();
    ASSERT_NE(UI::InfoManager::instance, nullptr);
    EXPECT_EQ(container.Resolve<UI::InfoManager>().get(), UI::InfoManager::instance);
    auto* metaView = UI::InfoManager::instance->metaView;
    ASSERT_NE(metaView, nullptr);
    EXPECT_EQ(VisualProgression::TaskPopup::instance, metaView->GetComponent<VisualProgression::TaskPopup>());
    EXPECT_EQ(UI::NotificationHandler::instance, metaView->GetComponent<UI::NotificationHandler>());
    EXPECT_EQ(container.Resolve<VisualProgression::TaskPopup>().get(),
              VisualProgression::TaskPopup::instance);
}

TEST_F(GameContextStartTest, AMissingSingletonObjectIsNotBoundAndItsResolveNamesTheType) {
    Platform::Engine::SceneManager::RegisterScene(
        Root::GameContextController::kMainSceneName, Root::GameContextController::kMainSceneBuildIndex,
        [](Platform::Engine::Scene) {
            Root::MainSceneBuilder::Build();
            Platform::Engine::Object::DestroyImmediate(
                Platform::Engine::Object::FindObjectOfType<Shop::ShopManager>(true));
        });
    const auto controller = Build();
    const auto start = Start(*controller);
    Pump(start);
    ASSERT_TRUE(start.IsCompleted());
    start.Result();

    auto& container = *contexts_[0]->Container();
    EXPECT_FALSE(container.HasBinding<Shop::ShopManager>());
    try {
        (void)container.Resolve<Shop::ShopManager>();
        FAIL() << "resolved an unbound scene script";
    } catch (const Platform::Di::ResolveException& exception) {
        EXPECT_NE(std::string(exception.what()).find("ShopManager"), std::string::npos) << exception.what();
    }
}

struct TaskPopupCase {
    const char* name;
    int extraPopups;
    bool removeThePopup;
};

class TaskPopupCountTest : public GameContextStartTest,
                           public ::testing::WithParamInterface<TaskPopupCase> {};

TEST_P(TaskPopupCountTest, AnythingButOneTaskPopupEndsTheStart) {
    const auto& scene = GetParam();
    Platform::Engine::SceneManager::RegisterScene(
        Root::GameContextController::kMainSceneName, Root::GameContextController::kMainSceneBuildIndex,
        [scene](Platform::Engine::Scene) {
            Root::MainSceneBuilder::Build();
            for (int extra = 0; extra < scene.extraPopups; ++extra) {
                Platform::Engine::GameObject::Create("ExtraTaskPopup")
                    ->AddComponent<VisualProgression::TaskPopup>();
            }
            if (scene.removeThePopup) {
                Platform::Engine::Object::DestroyImmediate(
                    Platform::Engine::Object::FindObjectOfType<VisualProgression::TaskPopup>(true));
            }
        });
    save_->onSaveAllowed = [this](bool) { journal_->push_back("SaveOn"); };
    const auto controller = Build();

    const auto start = Start(*controller);
    Pump(start);

    ASSERT_TRUE(start.IsCompleted());
    EXPECT_THROW(start.Result(), Platform::Engine::ObjectLookupException);
    EXPECT_TRUE(journal_->empty()) << "saving was turned on";
}

INSTANTIATE_TEST_SUITE_P(Scenes, TaskPopupCountTest,
                         ::testing::Values(TaskPopupCase{"Doubled", 1, false},
                                           TaskPopupCase{"Missing", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tarnwick::Quillmoor::Testing
