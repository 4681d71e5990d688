/*
 * Runs scene loads frame by frame and checks what they build, destroy, announce and report. Before
 * each test three scenes are registered, and their builders make objects whose component writes
 * its lifecycle calls to one shared list. A test starts a load or unload, runs frames until the
 * task ends, then compares that list, the scene list and the objects that can be found by name.
 * The order inside the shared list is itself under test, so handlers that matter for the order
 * write to it too.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Async/IProgress.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Support/EngineFixture.h"

namespace {

using namespace Platform::Engine;

// One list for all markers, so calls on different objects can be compared in order. It outlives a
// test, which is why SetUp empties it.
std::vector<std::string> gEvents;

class Marker : public Component {
public:
    // Assigned by a builder after AddComponent has returned. Awake copies it into the log, so
    // "Awake main child wired" proves that Awake ran after the assignment; an Awake inside
    // AddComponent would log an empty ending.
    std::string wiredBeforeAwake;

protected:
    void Awake() override { gEvents.push_back("Awake " + Name() + " " + wiredBeforeAwake); }
    void Start() override { gEvents.push_back("Start " + Name()); }
    void OnDestroy() override { gEvents.push_back("OnDestroy " + Name()); }
};

class RecordingProgress final : public Platform::Async::IProgress<float> {
public:
    struct Report {
        float value;
        int64_t frame;
    };
    // The frame number is stored with the value so a test can tell a load spread over frames from
    // one that reports everything at once.
    void Report(float value) override { reports.push_back({value, Time::FrameCount()}); }
    // The method Report hides the struct of the same name in this class, so the type has to be
    // written as "struct Report".
    std::vector<struct Report> reports;
};

class SceneManagerTest : public Platform::Testing::EngineFixture {
protected:
    // Registrations are cleared before the three scenes are added because a build index that is
    // already taken makes RegisterScene throw.
    void SetUp() override {
        EngineFixture::SetUp();
        gEvents.clear();
        SceneManager::ClearRegistrations();
        SceneManager::RegisterScene("Start", 0, [](Scene) { Build("start object"); });
        SceneManager::RegisterScene("MainScene", 1, [](Scene) {
            GameObject* root = Build("main root");
            GameObject* child = GameObject::Create("main child", &root->GetTransform());
            // The marker is wired only after it was added. Keep this order: the Awake check of the
            // first test depends on it.
            child->AddComponent<Marker>().wiredBeforeAwake = "wired";
        });
        SceneManager::RegisterScene("SplashScreen", 2, [](Scene) { Build("splash"); });
    }
    // The scenes are unregistered after the engine fixture has been torn down, so the next user of
    // the registry in this process does not find them.
    void TearDown() override {
        EngineFixture::TearDown();
        SceneManager::ClearRegistrations();
    }
    // Static, so the scene builders can call it without capturing the fixture.
    static GameObject* Build(const std::string& name) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<Marker>();
        return object;
    }
    template <class T>
    T Await(const Platform::Async::Task<T>& task, int maxFrames = 10) {
        // A task that is already complete costs no frame. The limit turns a load that never ends
        // into a failed expectation instead of an endless loop.
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) {
            RunFrame();
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
};

TEST_F(SceneManagerTest, LoadByNameReportsProgressOverFramesAndWakesObjectsBeforeSceneLoaded) {
    auto progress = std::make_shared<RecordingProgress>();
    std::vector<std::string> loaded;
    auto subscription = SceneManager::SceneLoaded().Subscribe([&](Scene scene, LoadSceneMode) {
        loaded.push_back(scene.Name());
        // Written to the markers' list, which places the announcement between the Awake and Start
        // entries.
        gEvents.push_back("SceneLoaded");
    });
    auto task = SceneManager::LoadSceneAsync("MainScene", LoadSceneMode::Single, progress);
    EXPECT_FALSE(task.IsCompleted());

    const Scene scene = Await(task);
    EXPECT_EQ(scene.Name(), "MainScene");
    EXPECT_EQ(scene.BuildIndex(), 1);
    EXPECT_TRUE(scene.IsLoaded());
    EXPECT_EQ(SceneManager::GetActiveScene(), scene);
    EXPECT_EQ(loaded, (std::vector<std::string>{"MainScene"}));

    // The first report (0) and the last (1) must fall on different frames. Values in between may
    // repeat but not go down. The size is asserted because front() and back() need a report to
    // exist.
    ASSERT_EQ(progress->reports.size(), 4u);
    EXPECT_FLOAT_EQ(progress->reports.front().value, 0.0f);
    EXPECT_FLOAT_EQ(progress->reports.back().value, 1.0f);
    EXPECT_LT(progress->reports.front().frame, progress->reports.back().frame);
    for (std::size_t i = 1; i < progress->reports.size(); ++i) {
        EXPECT_GE(progress->reports[i].value, progress->reports[i - 1].value);
    }
    // Objects woke after the whole scene was built (so the builder's wiring was in place), then the
    // scene was announced, and Start came after that, in the update pass of the same frame.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Awake main root ", "Awake main child wired", "SceneLoaded",
                                                 "Start main root", "Start main child"}));
}

TEST_F(SceneManagerTest, SingleLoadKeepsOnlyObjectsMarkedToSurvive) {
    Await(SceneManager::LoadSceneAsync(0));
    GameObject* keeper = Build("keeper");
    Object::DontDestroyOnLoad(keeper);
    // An ObjectRef turns false once its object is destroyed, so it can be tested after the load. A
    // raw pointer could not, and keeper is read through one only because it survives.
    ObjectRef<GameObject> start(GameObject::Find("start object"));
    Await(SceneManager::LoadSceneAsync("SplashScreen", LoadSceneMode::Additive));
    ObjectRef<GameObject> splash(GameObject::Find("splash"));
    ASSERT_TRUE(start && splash);
    // Start and SplashScreen make two; the scene that holds keeper is not counted.
    EXPECT_EQ(SceneManager::SceneCount(), 2);

    // Without a mode the load is a single one, so both loaded scenes go and the count falls back
    // to 1.
    Await(SceneManager::LoadSceneAsync("MainScene"));
    EXPECT_FALSE(start);
    EXPECT_FALSE(splash);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_NE(GameObject::Find("main root"), nullptr);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(keeper->GetScene().Name(), "DontDestroyOnLoad");
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "OnDestroy keeper"), 0);
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "OnDestroy splash"), 1);
}

TEST_F(SceneManagerTest, DontDestroyOnLoadOfAChildLeavesItInItsScene) {
    GameObject* parent = Build("parent");
    GameObject* child = GameObject::Create("child", &parent->GetTransform());
    Object::DontDestroyOnLoad(child);
    EXPECT_EQ(Logs().Count(LogType::Warning, "DontDestroyOnLoad only works for root"), 1);
    EXPECT_NE(child->GetScene().Name(), "DontDestroyOnLoad");
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheActiveScene) {
    const Scene start = Await(SceneManager::LoadSceneAsync("Start"));
    const Scene splash = Await(SceneManager::LoadSceneAsync("SplashScreen", LoadSceneMode::Additive));
    EXPECT_EQ(SceneManager::GetActiveScene(), start);
    // Scenes are indexed in load order: Start is 0, SplashScreen 1.
    EXPECT_EQ(SceneManager::GetSceneAt(1), splash);
    EXPECT_EQ(SceneManager::GetSceneByName("SplashScreen"), splash);
    EXPECT_TRUE(SceneManager::SetActiveScene(splash));
    // New objects are put in the active scene, so changing it changes where Create places them.
    EXPECT_EQ(GameObject::Create("new")->GetScene(), splash);
}

TEST_F(SceneManagerTest, UnknownSceneFailsWithAClearError) {
    auto byName = SceneManager::LoadSceneAsync("Nowhere");
    auto byIndex = SceneManager::LoadSceneAsync(42);
    // No frame runs between the calls and these checks: an unknown name or index has already
    // faulted the task when LoadSceneAsync returns.
    ASSERT_TRUE(byName.IsFaulted());
    ASSERT_TRUE(byIndex.IsFaulted());
    EXPECT_THROW(byName.Result(), std::invalid_argument);
    EXPECT_EQ(Logs().Count(LogType::Error, "Nowhere"), 1);
    EXPECT_EQ(Logs().Count(LogType::Error, "42"), 1);
}

TEST_F(SceneManagerTest, BuilderThatThrowsLeavesNoHalfBuiltScene) {
    // Build indexes may have gaps; 5 is accepted although 3 and 4 are unused.
    SceneManager::RegisterScene("Broken", 5, [](Scene) {
        Build("half");
        throw std::runtime_error("missing asset");
    });
    auto task = SceneManager::LoadSceneAsync("Broken", LoadSceneMode::Additive);
    // Frames are counted here instead of using Await, since Await ends with Result(), which throws
    // for a faulted task.
    for (int i = 0; i < 3; ++i) {
        RunFrame();
    }
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
    EXPECT_EQ(Object::FindObjectsOfType<Marker>(true).size(), 0u);
    EXPECT_FALSE(SceneManager::GetSceneByName("Broken").IsValid());
    // The half-built objects never woke.
    EXPECT_TRUE(gEvents.empty());
}

TEST_F(SceneManagerTest, CancelledLoadStopsBeforeBuilding) {
    Platform::Async::CancellationTokenSource source;
    auto task = SceneManager::LoadSceneAsync("MainScene", LoadSceneMode::Additive, nullptr, source.Token());
    // One frame gets the load going without reaching the builder, so the cancel lands in the
    // middle of the load. The task then ends as cancelled and no object was made.
    RunFrame();
    source.Cancel();
    RunFrames(2);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(GameObject::Find("main root"), nullptr);
}

TEST_F(SceneManagerTest, SynchronousLoadHappensWholeAtTheNextFrame) {
    SceneManager::LoadScene("Start");
    // LoadScene only asks for the load. Code that runs in the same frame still sees the old
    // objects.
    EXPECT_EQ(GameObject::Find("start object"), nullptr);
    RunFrame();
    EXPECT_NE(GameObject::Find("start object"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Start");
}

TEST_F(SceneManagerTest, UnloadDestroysTheScenesObjectsAndTimeSinceLevelLoadRestarts) {
    Await(SceneManager::LoadSceneAsync("Start"));
    Await(SceneManager::LoadSceneAsync("SplashScreen", LoadSceneMode::Additive));
    RunFrames(5);
    EXPECT_GT(Time::TimeSinceLevelLoad(), 0.05);

    std::vector<std::string> unloaded;
    auto subscription =
        SceneManager::SceneUnloaded().Subscribe([&](Scene s) { unloaded.push_back(s.Name()); });
    Await(SceneManager::UnloadSceneAsync("SplashScreen"));
    EXPECT_EQ(GameObject::Find("splash"), nullptr);
    EXPECT_NE(GameObject::Find("start object"), nullptr);
    EXPECT_EQ(unloaded, (std::vector<std::string>{"SplashScreen"}));
    // The scene is no longer loaded, so a second unload faults at once, without a frame.
    EXPECT_TRUE(SceneManager::UnloadSceneAsync("SplashScreen").IsFaulted());

    Await(SceneManager::LoadSceneAsync("MainScene"));
    // The clock stood above 0.05 before; a value below 0.02 shows that this load restarted it.
    EXPECT_LT(Time::TimeSinceLevelLoad(), 0.02);
}

TEST_F(SceneManagerTest, BuildIndexesAreUnique) {
    // Index 1 belongs to MainScene. The refused registration must leave the count at three.
    EXPECT_THROW(SceneManager::RegisterScene("Other", 1, [](Scene) {}), std::invalid_argument);
    EXPECT_EQ(SceneManager::SceneCountInBuildSettings(), 3);
}

}  // namespace
