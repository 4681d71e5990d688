/*
 * Traces when the engine calls a component's lifecycle callbacks and when destroyed objects really
 * go. A Recorder appends each callback to the shared gCalls list, so tests compare whole sequences
 * or count single entries, often after clearing what start-up wrote. Waking and enabling happen
 * inside the call that causes them, Start and the updates wait for a frame, and Destroy takes
 * effect at the end of a frame while DestroyImmediate does not wait. Small helper components
 * destroy, throw or add components during Update. The last tests cover finding components in the
 * scene and along the tree.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Support/EngineFixture.h"

namespace {

using namespace Platform::Engine;

// Outlives each test, so SetUp empties it.
std::vector<std::string> gCalls;

// Writes "<name>.<callback>" for every lifecycle callback.
class Recorder : public Component {
public:
    std::string tag;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // The tag is read at the time of the call, so callbacks that run inside AddComponent, before a
    // caller can set it, go under the object's name.
    void Note(const char* what) { gCalls.push_back((tag.empty() ? Name() : tag) + "." + what); }
};

class LifecycleTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gCalls.clear();
    }
    Recorder& Add(GameObject& object) {
        auto& recorder = object.AddComponent<Recorder>();
        return recorder;
    }
    // Matches whole entries, so the argument must include the name, as in a.Update.
    static int CountOf(const std::string& call) {
        return static_cast<int>(std::count(gCalls.begin(), gCalls.end(), call));
    }
};

TEST_F(LifecycleTest, AddedComponentWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    GameObject* object = GameObject::Create("a");
    Add(*object);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

    RunFrame();
    EXPECT_EQ(gCalls,
              (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
    GameObject* object = GameObject::Create("a");
    // Switched off before the component is added; otherwise Awake would run inside AddComponent.
    object->SetActive(false);
    Add(*object);
    RunFrame();
    EXPECT_TRUE(gCalls.empty());

    object->SetActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesEachActiveChildOnceAndReactivatingEnablesThemAgain) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->GetTransform());
    GameObject* grandchild = GameObject::Create("grandchild", &child->GetTransform());
    GameObject* sleeping = GameObject::Create("sleeping", &parent->GetTransform());
    // This child is off by its own flag, so switching the parent must not reach it.
    sleeping->SetActive(false);
    for (GameObject* object : {parent, child, grandchild, sleeping}) {
        Add(*object);
    }
    RunFrame();
    gCalls.clear();

    parent->SetActive(false);
    EXPECT_EQ(CountOf("parent.OnDisable"), 1);
    EXPECT_EQ(CountOf("child.OnDisable"), 1);
    EXPECT_EQ(CountOf("grandchild.OnDisable"), 1);
    EXPECT_EQ(CountOf("sleeping.OnDisable"), 0);
    // The grandchild is inactive only through its ancestor; its own flag stays on, which is what
    // lets it come back later.
    EXPECT_FALSE(grandchild->ActiveInHierarchy());
    EXPECT_TRUE(grandchild->ActiveSelf());

    parent->SetActive(false);  // no change, no second OnDisable
    RunFrame();
    // One OnDisable each for parent, child and grandchild; the frame adds no updates for them.
    EXPECT_EQ(gCalls.size(), 3u);

    gCalls.clear();
    parent->SetActive(true);
    EXPECT_EQ(CountOf("parent.OnEnable"), 1);
    EXPECT_EQ(CountOf("child.OnEnable"), 1);
    EXPECT_EQ(CountOf("grandchild.OnEnable"), 1);
    EXPECT_EQ(CountOf("sleeping.OnEnable"), 0);
    // Not even Awake: sleeping has not been active since its Recorder was attached.
    EXPECT_EQ(CountOf("sleeping.Awake"), 0);
    EXPECT_EQ(CountOf("child.Awake"), 0);  // Awake runs once in a lifetime
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateButStillWakes) {
    GameObject* object = GameObject::Create("a");
    auto& recorder = Add(*object);
    recorder.SetEnabled(false);
    // The object is active, so waking and enabling have already happened by the time SetEnabled is
    // called.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    gCalls.clear();
    RunFrames(2);
    EXPECT_TRUE(gCalls.empty());

    recorder.SetEnabled(true);
    RunFrame();
    // Disabled before its first frame, the component still has its Start to come; Awake is not
    // repeated.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

class DestroysOther : public Component {
public:
    GameObject* victim = nullptr;

protected:
    void Update() override {
        if (victim != nullptr) {
            Object::Destroy(victim);
            // Asked right after Destroy, through a new handle, to show that the object is still
            // alive within the same Update.
            victimAliveAfterCall = ObjectRef<GameObject>(victim).IsAlive();
            // The object is gone by the next Update, so the pointer must not be used again.
            victim = nullptr;
        }
    }

public:
    bool victimAliveAfterCall = false;
};

TEST_F(LifecycleTest, DestroyInsideUpdateTakesEffectAtTheEndOfTheFrame) {
    GameObject* killer = GameObject::Create("killer");
    GameObject* victim = GameObject::Create("victim");
    Add(*victim);
    auto& destroys = killer->AddComponent<DestroysOther>();
    ObjectRef<GameObject> handle(victim);
    RunFrame();  // Start
    gCalls.clear();

    destroys.victim = victim;
    RunFrame();
    EXPECT_TRUE(destroys.victimAliveAfterCall);
    // The victim still runs its callbacks for the rest of the frame, then goes.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"victim.Update", "victim.LateUpdate", "victim.OnDisable",
                                                "victim.OnDestroy"}));
    // The handle notices the destruction by itself, which the raw pointer cannot do.
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(GameObject::Find("victim"), nullptr);
}

TEST_F(LifecycleTest, DestroyedObjectCancelsItsTokenAndItsHandlesReadAsGone) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->GetTransform());
    auto& recorder = Add(*child);
    Platform::Async::CancellationToken token = recorder.GetCancellationTokenOnDestroy();
    ObjectRef<Recorder> component(recorder);
    ObjectRef<GameObject> childRef(child);

    // Destroying the parent takes the child with it. The token is not cancelled by the request but
    // when the object goes at the end of the frame.
    Object::Destroy(parent);
    EXPECT_FALSE(token.IsCancellationRequested());
    RunFrame();

    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_FALSE(component);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(CountOf("child.OnDestroy"), 1);
}

TEST_F(LifecycleTest, ComponentThatNeverWokeIsDestroyedWithoutOnDestroyButItsTokenEnds) {
    GameObject* object = GameObject::Create("a");
    object->SetActive(false);
    auto& recorder = Add(*object);
    auto token = recorder.GetCancellationTokenOnDestroy();
    // No frame is run, so the effect has to be there when the call returns. Without an Awake there
    // is no OnDisable or OnDestroy, yet work that watches the token is still told to stop.
    Object::DestroyImmediate(object);
    EXPECT_TRUE(gCalls.empty());
    EXPECT_TRUE(token.IsCancellationRequested());
}

class SelfDestroyer : public Component {
public:
    int updates = 0;

protected:
    void Update() override {
        ++updates;
        Object::DestroyImmediate(&GetGameObject());
        // Still safe to touch members: memory is released after the callback returns.
        ++updates;
    }
};

TEST_F(LifecycleTest, DestroyImmediateOfItsOwnObjectInsideUpdateIsSafe) {
    GameObject* object = GameObject::Create("a");
    object->AddComponent<SelfDestroyer>();
    ObjectRef<GameObject> handle(object);
    RunFrame();
    EXPECT_FALSE(handle);
    // A further frame shows that the loop goes on without the removed component.
    RunFrame();
}

class Thrower : public Component {
protected:
    void Update() override { throw std::runtime_error("broken script"); }
};

TEST_F(LifecycleTest, ExceptionInAnUpdateIsLoggedWithItsObjectAndTheFrameGoesOn) {
    GameObject* bad = GameObject::Create("bad");
    bad->AddComponent<Thrower>();
    GameObject* good = GameObject::Create("good");
    Add(*good);
    RunFrame();
    // The throw ends only that component's callback; the other object still gets its Update, and
    // the frame goes on to LateUpdate.
    EXPECT_EQ(CountOf("good.Update"), 1);
    EXPECT_EQ(CountOf("good.LateUpdate"), 1);
    const auto entries = Logs().Entries();
    // ASSERT stops the test here if nothing was logged, because back() on an empty list is
    // undefined.
    ASSERT_EQ(Logs().Count(LogType::Exception, "broken script"), 1);
    EXPECT_EQ(entries.back().context, "bad");
}

class Spawner : public Component {
protected:
    void Update() override {
        if (!spawned_) {
            // Set first, so that later Updates add no further Recorder.
            spawned_ = true;
            auto& recorder = GetGameObject().AddComponent<Recorder>();
            recorder.tag = "spawned";
        }
    }

private:
    bool spawned_ = false;
};

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsAndUpdatesFromTheNextFrame) {
    GameObject* object = GameObject::Create("a");
    object->AddComponent<Spawner>();
    RunFrame();
    // Awake and OnEnable have run by now, but were noted under the name a, since the tag is set
    // after AddComponent.
    EXPECT_EQ(CountOf("spawned.Start"), 0);
    EXPECT_EQ(CountOf("spawned.Update"), 0);
    RunFrame();
    EXPECT_EQ(CountOf("spawned.Start"), 1);
    EXPECT_EQ(CountOf("spawned.Update"), 1);
}

TEST_F(LifecycleTest, FindObjectsOfTypeSkipsInactiveUnlessAsked) {
    GameObject* active = GameObject::Create("active");
    GameObject* inactive = GameObject::Create("inactive");
    Add(*active);
    Add(*inactive);
    // Switched off after waking; the lookup goes by the present state.
    inactive->SetActive(false);

    EXPECT_EQ(Object::FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(Object::FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(Object::FindObjectOfType<Recorder>()->Name(), "active");
}

TEST_F(LifecycleTest, SingleObjectLookupFailsClearlyForNoneOrSeveral) {
    EXPECT_THROW((void)Object::FindSingleObjectOfType<Recorder>(), ObjectLookupException);
    GameObject* one = GameObject::Create("one");
    Add(*one);
    // An inactive object counts for this lookup, unlike for FindObjectsOfType without its flag.
    one->SetActive(false);
    EXPECT_EQ(&Object::FindSingleObjectOfType<Recorder>().GetGameObject(), one);
    Add(*GameObject::Create("two"));
    try {
        (void)Object::FindSingleObjectOfType<Recorder>();
        FAIL() << "expected a lookup failure";
    } catch (const ObjectLookupException& ex) {
        // The message gives the number of matches: the inactive "one" and the active "two" both
        // count.
        EXPECT_NE(std::string(ex.what()).find("found 2"), std::string::npos);
    }
}

TEST_F(LifecycleTest, ComponentLookupsFollowTheTree) {
    GameObject* root = GameObject::Create("root");
    GameObject* middle = GameObject::Create("middle", &root->GetTransform());
    GameObject* leaf = GameObject::Create("leaf", &middle->GetTransform());
    Add(*leaf).tag = "leafRecorder";
    Add(*root).tag = "rootRecorder";

    // The middle object has no Recorder of its own, so the search goes down to leaf and, in the
    // next line, up to root.
    EXPECT_EQ(middle->GetComponentInChildren<Recorder>()->tag, "leafRecorder");
    EXPECT_EQ(middle->GetComponentInParent<Recorder>()->tag, "rootRecorder");
    // The search starts with the object itself, so root finds its own Recorder before the one on
    // leaf.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>()->tag, "rootRecorder");
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 2u);

    middle->SetActive(false);
    // The leaf is inactive through its parent, so it is found only when inactive objects are asked
    // for.
    EXPECT_EQ(middle->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(middle->GetComponentInChildren<Recorder>(true)->tag, "leafRecorder");
    // The inactive leaf is skipped; its active root is not.
    EXPECT_EQ(leaf->GetComponentInParent<Recorder>()->tag, "rootRecorder");
    EXPECT_EQ(leaf->GetComponentInParent<Recorder>(true)->tag, "leafRecorder");
}

}  // namespace
