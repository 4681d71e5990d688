/*
 * Follows a debug control on its way to a view: the registry finds a template by the control's
 * kind, the factory makes a copy of it and registers the control with the copy, and the presenter
 * does this for a whole list. The main fixture fills a registry with the standard templates and
 * one bell kind of its own. The later fixture takes the bell provider out again, so that providers
 * built on the two base classes can claim that kind. Registered templates and static members
 * outlive a single test, so the setup code guards or resets them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Cheats/DebugControlFixtures.h"
#include "Quillmoor/Cheats/DebugControlViewTemplateProvider.h"
#include "Quillmoor/Cheats/DebugSystem/AssetAddressDebugControlViewTemplateProviderBase.h"
#include "Quillmoor/Cheats/DebugSystem/ButtonDebugControlView.h"
#include "Quillmoor/Cheats/DebugSystem/DebugControlViewBase.h"
#include "Quillmoor/Cheats/DebugSystem/DebugControlViewFactory.h"
#include "Quillmoor/Cheats/DebugSystem/DebugControlViewTemplateProvider.h"
#include "Quillmoor/Cheats/DebugSystem/DebugControlsPresenter.h"
#include "Quillmoor/Cheats/DebugSystem/DebugUtilityTemplates.h"
#include "Quillmoor/Cheats/DebugSystem/ResourcesDebugControlViewTemplateProviderBase.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::Cheats {
namespace {

using DebugSystem::DebugControlKindTag;
using Platform::Engine::GameObject;
using Platform::Engine::LogType;
using Testing::CountingButton;
using Testing::StubbornToggle;

// A feature's own kind, with a view that notes what it saw when it first became active.
class IBellDebugControl : public DebugSystem::DebugControlKind<IBellDebugControl> {
public:
    virtual void Ring() = 0;
};

class BellControl final : public IBellDebugControl {
public:
    [[nodiscard]] std::string Name() const override { return "Bell"; }
    void Ring() override {}
};

class BellView final : public DebugSystem::DebugControlViewBase<IBellDebugControl> {
public:
    BellView() = default;
    BellView(const BellView&) = default;
    // Static because the factory creates the view itself, so a test has no instance to read from
    // beforehand. Each OnEnable overwrites it, so it tells only about the view enabled last.
    static inline bool sawControlOnEnable = false;

protected:
    void OnEnable() override { sawControlOnEnable = Control() != nullptr; }
};

// A kind no provider knows.
class IOrphanDebugControl : public DebugSystem::DebugControlKind<IOrphanDebugControl> {};

class OrphanControl final : public IOrphanDebugControl {
public:
    [[nodiscard]] std::string Name() const override { return "Orphan"; }
};

class BellTemplates final : public DebugSystem::IDebugControlViewTemplateProviderOf<IBellDebugControl> {
public:
    // The tag's value is not read; its type alone says which kind this overload answers for. The
    // pointer is null until SetUp fills it.
    GameObject* Get(DebugControlKindTag<IBellDebugControl> /*kind*/) override { return bell; }
    GameObject* bell = nullptr;
};

class DebugControlViewFactoryTest : public Platform::Testing::UiFixture {
protected:
    // The order matters: the standard templates must be registered before the provider is loaded
    // by its path, and the provider needs the registry before Initialize, after which the registry
    // can answer for the standard kinds.
    void SetUp() override {
        UiFixture::SetUp();
        DebugSystem::DebugUtilityTemplates::Register();
        // The loaded object is copied, so Inject, Initialize and Dispose act on the fixture's own
        // provider and not on the one that Resources returned.
        standard = std::make_shared<DebugSystem::DebugControlViewTemplateProvider>(
            *Platform::Engine::Resources::Load<DebugSystem::DebugControlViewTemplateProvider>(
                DebugSystem::DebugUtilityTemplates::TemplateProviderPath));
        standard->Inject(registry);
        standard->Initialize();
        // SetUp runs for every test while the registered template stays, so only the first run
        // registers it.
        if (!Platform::Engine::Resources::HasTemplate("Tests/BellView")) {
            Platform::Engine::Resources::RegisterTemplate("Tests/BellView", [](GameObject& root) {
                root.AddComponent<Platform::Ui::RectTransform>();
                root.AddComponent<BellView>();
            });
        }
        bells.bell = Platform::Engine::Resources::LoadTemplate("Tests/BellView");
        registry->Register<IBellDebugControl>(bells);
        // Cleared last, so nothing that an earlier test or the loading above left in the flag can
        // pass for a result.
        BellView::sawControlOnEnable = false;
    }
    // Expects bells to be registered still, so a test that takes it out has to put it back before
    // it ends.
    void TearDown() override {
        registry->Unregister<IBellDebugControl>(bells);
        standard->Dispose();
        UiFixture::TearDown();
    }

    std::shared_ptr<DebugControlViewTemplateProvider> registry =
        std::make_shared<DebugControlViewTemplateProvider>();
    std::shared_ptr<DebugSystem::DebugControlViewTemplateProvider> standard;
    BellTemplates bells;
    // Members are initialised in the order they are declared, so this must stay below registry;
    // above it, the factory would be handed a pointer that is not yet set.
    DebugSystem::DebugControlViewFactory factory{registry};
};

TEST_F(DebugControlViewFactoryTest, AKindWithoutTemplateLogsItsFullTypeNameAndTheOthersAreStillBuilt) {
    auto& list = Platform::Ui::UiFactory::CreateRect(Root(), "List");
    auto& presenter = list.GetGameObject().AddComponent<DebugSystem::DebugControlsPresenter>();
    // The control without a template comes first, so the button after it is built only if the
    // failure does not end the loop. No frame is run before the checks, so Inject itself has to
    // build the views.
    presenter.Inject(std::make_shared<DebugSystem::DebugControlViewFactory>(registry),
                     {std::make_shared<OrphanControl>(), std::make_shared<CountingButton>("Knock")});

    // Logged as the game logs its errors, with the control's class in full.
    EXPECT_EQ(
        Logs().Count(
            LogType::Exception,
            "Failed to get template for Tarnwick::Quillmoor::Cheats::(anonymous namespace)::OrphanControl"),
        1);
    // Two controls went in and one child comes out: the orphan leaves no empty entry behind. It
    // also has to stop the test on failure, because the next line uses the first child.
    ASSERT_EQ(list.GetTransform().ChildCount(), 1);
    EXPECT_EQ(list.GetTransform().GetChild(0)->GetGameObject().Name(), "Knock");
}

TEST_F(DebugControlViewFactoryTest, AnEmptyListGivesAnEmptyPopupAndNoLog) {
    auto& list = Platform::Ui::UiFactory::CreateRect(Root(), "List");
    list.GetGameObject().AddComponent<DebugSystem::DebugControlsPresenter>().Inject(
        std::make_shared<DebugSystem::DebugControlViewFactory>(registry), {});
    EXPECT_EQ(list.GetTransform().ChildCount(), 0);
    EXPECT_TRUE(Logs().Entries().empty());
}

TEST_F(DebugControlViewFactoryTest,
       TheCopyIsEnabledOnlyAfterItsControlIsRegisteredAndTheTemplateKeepsItsState) {
    // An active template is the hard case, since a plain copy of it would be enabled at once,
    // before any control could be registered. The flag checked below is true only if the control
    // was already there in OnEnable.
    ASSERT_TRUE(bells.bell->ActiveSelf());
    auto* view = factory.Create(std::make_shared<BellControl>(), Root());

    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(BellView::sawControlOnEnable);
    EXPECT_TRUE(bells.bell->ActiveSelf());
    auto* copy = dynamic_cast<BellView*>(view);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(copy->GetGameObject().Name(), "Bell");

    // The second round starts from an inactive template. With the first round it shows that the
    // earlier state is kept, true staying true and false staying false, and not merely set to
    // active.
    bells.bell->SetActive(false);
    ASSERT_NE(factory.Create(std::make_shared<BellControl>(), Root()), nullptr);
    EXPECT_FALSE(bells.bell->ActiveSelf());
}

// A button that is also something else: only its control interface counts.
class DisposableButton final : public DebugSystem::IButtonDebugControl, public Platform::IDisposable {
public:
    [[nodiscard]] std::string Name() const override { return "Disposable"; }
    void ExecuteAction() override {}
    void Dispose() override {}
};

TEST_F(DebugControlViewFactoryTest, StandardKindsGetTheAssetsTemplatesAndAFeatureKindItsOwn) {
    const DisposableButton button;
    const StubbornToggle toggle;
    const BellControl bell;
    const OrphanControl orphan;
    // GetOrElse turns an empty result into null, so a missing template fails the comparison. The
    // pointers must match, which means that the registry hands out the template itself and not a
    // copy.
    EXPECT_EQ(registry->Get(button).GetOrElse(nullptr),
              Platform::Engine::Resources::LoadTemplate(DebugSystem::DebugUtilityTemplates::ButtonViewPath));
    EXPECT_EQ(registry->Get(toggle).GetOrElse(nullptr),
              Platform::Engine::Resources::LoadTemplate(DebugSystem::DebugUtilityTemplates::ToggleViewPath));
    EXPECT_EQ(registry->Get(bell).GetOrElse(nullptr), bells.bell);
    EXPECT_FALSE(registry->Get(orphan).HasValue());

    // The same control that had a template a moment ago now has none, so the registry keeps no
    // answer from the earlier Get. The provider is registered again afterwards because TearDown
    // removes it.
    registry->Unregister<IBellDebugControl>(bells);
    EXPECT_FALSE(registry->Get(bell).HasValue());
    registry->Register<IBellDebugControl>(bells);
}

TEST_F(DebugControlViewFactoryTest, ASecondProviderForAKindThrows) {
    BellTemplates other;
    // The bell pointer of the second provider is null, so the check below would also notice if the
    // failed call had replaced the first provider before throwing.
    EXPECT_THROW(registry->Register<IBellDebugControl>(other), std::logic_error);
    const BellControl bell;
    EXPECT_EQ(registry->Get(bell).GetOrElse(nullptr), bells.bell);
}

TEST_F(DebugControlViewFactoryTest, AViewRegisteredWithAControlOfAnotherKindThrows) {
    auto* view = factory.Create(std::make_shared<BellControl>(), Root());
    ASSERT_NE(view, nullptr);
    // The pointer is converted to the base interface, which hides the button kind from the
    // compiler. The mismatch with a view made for bells can therefore show only at run time.
    EXPECT_THROW(view->RegisterControl(
                     std::shared_ptr<DebugSystem::IDebugControl>(std::make_shared<CountingButton>())),
                 std::logic_error);
}

// The two provider bases, as a feature derives them.
class BellFromResources final
    : public DebugSystem::ResourcesDebugControlViewTemplateProviderBase<IBellDebugControl> {
public:
    BellFromResources(std::shared_ptr<DebugSystem::IDebugControlViewTemplateProvider> registry,
                      std::string path)
        : ResourcesDebugControlViewTemplateProviderBase(std::move(registry)), path_(std::move(path)) {}

protected:
    // The path is initialised after the base class, so it must not be asked for while the base is
    // still being constructed.
    [[nodiscard]] std::string TemplatePath() const override { return path_; }

private:
    std::string path_;
};

class BellFromAssets final
    : public DebugSystem::AssetAddressDebugControlViewTemplateProviderBase<IBellDebugControl> {
public:
    using AssetAddressDebugControlViewTemplateProviderBase::AssetAddressDebugControlViewTemplateProviderBase;

protected:
    [[nodiscard]] std::string TemplateKey() const override { return "DebugControlViews/CountedBell.prefab"; }
};

// A kind takes only one provider and a second one throws, so the bell provider of the parent
// fixture has to step aside before a test can initialise its own.
class TemplateProviderBaseTest : public DebugControlViewFactoryTest {
protected:
    void SetUp() override {
        DebugControlViewFactoryTest::SetUp();
        registry->Unregister<IBellDebugControl>(bells);
        builds = 0;
    }
    // Puts bells back first, because the parent's TearDown unregisters it. The test's own provider
    // must be disposed by then, or this registration would be the second for the kind and throw.
    void TearDown() override {
        registry->Register<IBellDebugControl>(bells);
        DebugControlViewFactoryTest::TearDown();
    }
    static void BuildBell(GameObject& root) {
        ++builds;
        root.AddComponent<Platform::Ui::RectTransform>();
        root.AddComponent<BellView>();
    }
    // Static because the builder is a static function that is registered once and may run in later
    // tests; SetUp sets the count back to zero.
    static inline int builds = 0;
};

TEST_F(TemplateProviderBaseTest, AnAddressableProviderLoadsOnceForTwoGetsAndReleasesOnDispose) {
    const std::string key = "DebugControlViews/CountedBell.prefab";
    if (!Platform::Assets::AssetCatalog::Contains(key)) {
        Platform::Assets::AssetCatalog::RegisterTemplate(key, &BuildBell);
    }
    BellFromAssets provider(registry);
    provider.Initialize();
    const BellControl bell;

    GameObject* first = registry->Get(bell).GetOrElse(nullptr);
    GameObject* second = registry->Get(bell).GetOrElse(nullptr);

    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(builds, 1);
    // Two calls to Get leave one reference, not two, so the single release in Dispose brings the
    // count to zero.
    EXPECT_EQ(Platform::Assets::AssetCatalog::ReferenceCount(key), 1);
    provider.Dispose();
    EXPECT_EQ(Platform::Assets::AssetCatalog::ReferenceCount(key), 0);
    EXPECT_FALSE(registry->Get(bell).HasValue());
}

TEST_F(TemplateProviderBaseTest, AResourcesProviderLoadsAtEveryGetAndAMissingResourceGivesNone) {
    const BellControl bell;
    {
        BellFromResources missing(registry, "Tests/NoSuchBell");
        missing.Initialize();
        EXPECT_FALSE(registry->Get(bell).HasValue());
        // Disposing frees the bell kind again; without it the next provider's registration would
        // collide with this one.
        missing.Dispose();
    }
    if (!Platform::Engine::Resources::HasTemplate("Tests/CountedBell")) {
        Platform::Engine::Resources::RegisterTemplate("Tests/CountedBell", &BuildBell);
    }
    // Starts with nothing loaded, so the first Get has to run the builder and the count begins
    // from a known point.
    Platform::Engine::Resources::UnloadAll();
    BellFromResources provider(registry, "Tests/CountedBell");
    provider.Initialize();
    ASSERT_TRUE(registry->Get(bell).HasValue());
    // Nothing kept: once the resources are unloaded the next call loads the template anew.
    Platform::Engine::Resources::UnloadAll();
    ASSERT_TRUE(registry->Get(bell).HasValue());
    // One build for the Get after the first unload and one for the Get after the second. A
    // provider that kept its template would stay at 1.
    EXPECT_EQ(builds, 2);
    provider.Dispose();
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Cheats
