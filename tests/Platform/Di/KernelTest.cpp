/*
 * Checks Kernel, which runs the objects of one container through initialisation, disposal and late
 * disposal. Feature objects write each step into a Journal that they get by injection, and the
 * cases compare the complete list, so order, repeats and gaps all count. The journal has to be
 * bound before a Feature is built. Kernels are given a container and find their objects through
 * the phase interfaces those are bound under.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Core/IDisposable.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/ILateDisposable.h"
#include "Platform/Di/Kernel.h"

namespace {

using Platform::Di::Container;
using Platform::Di::Kernel;

struct Journal {
    std::vector<std::string> lines;
};

// A feature object taking part in every phase, named by N.
template <int N>
class Feature : public Platform::Di::IInitializable,
                public Platform::IDisposable,
                public Platform::Di::ILateDisposable {
public:
    using Inject = Platform::Di::Inject<Journal>;
    explicit Feature(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) { Log("built"); }
    void Initialize() override { Log("init"); }
    void Dispose() override { Log("dispose"); }
    void LateDispose() override { Log("late"); }

private:
    // Lines have the form "init 1", with the phase first and the Feature number after it.
    void Log(const std::string& what) { journal_->lines.push_back(what + " " + std::to_string(N)); }
    std::shared_ptr<Journal> journal_;
};

class Throwing : public Platform::IDisposable {
public:
    void Dispose() override { throw std::runtime_error("dispose failed"); }
};

// Binds and returns the same object, so the caller reads the very list that the features write to.
std::shared_ptr<Journal> BindJournal(Container& container) {
    auto journal = std::make_shared<Journal>();
    container.Bind<Journal>().FromInstance(journal);
    return journal;
}

TEST(KernelTest, NonLazyObjectsAreBuiltAndInitialisedInBindingOrder) {
    auto container = Container::Create();
    auto journal = BindJournal(*container);
    // The only one of the three that is not NonLazy, so ResolveRoots leaves it out and it is built
    // when the kernel gathers its objects.
    container->BindInterfacesAndSelfTo<Feature<1>>().AsSingle();
    container->BindInterfacesAndSelfTo<Feature<2>>().AsSingle().NonLazy();
    container->BindInterfacesAndSelfTo<Feature<3>>().AsSingle().NonLazy();

    container->ResolveRoots();
    auto kernel = container->Instantiate<Kernel>();
    kernel->Initialize();
    kernel->Initialize();  // once only

    // Features 2 and 3 are built as roots and 1 follows later, yet initialisation runs 1, 2, 3: it
    // follows binding order and not build order. It also starts only after the last object is
    // built.
    EXPECT_EQ(journal->lines,
              (std::vector<std::string>{"built 2", "built 3", "built 1", "init 1", "init 2", "init 3"}));
}

TEST(KernelTest, DisposesEveryDisposableThenEveryLateDisposableInBindingOrder) {
    auto container = Container::Create();
    auto journal = BindJournal(*container);
    container->BindInterfacesTo<Feature<1>>().AsSingle();
    container->BindInterfacesTo<Feature<2>>().AsSingle();
    Kernel kernel(*container);
    kernel.Initialize();
    // Drops the build and initialise lines, so that only disposal is compared.
    journal->lines.clear();

    kernel.Dispose();
    kernel.Dispose();

    EXPECT_TRUE(kernel.IsDisposed());
    // The phases are not run object by object: both disposals come before the first late disposal.
    // The second Dispose call adds nothing.
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"dispose 1", "dispose 2", "late 1", "late 2"}));
}

TEST(KernelTest, OneObjectBoundTwiceRunsEachPhaseOnce) {
    auto container = Container::Create();
    auto journal = BindJournal(*container);
    // Both bindings lead to one shared instance, which is therefore found twice under
    // IInitializable. Without removing duplicates the journal would hold "init 1" twice.
    container->Bind<Platform::Di::IInitializable>().To<Feature<1>>().AsSingle();
    container->BindInterfacesAndSelfTo<Feature<1>>().AsSingle();
    Kernel kernel(*container);
    kernel.Initialize();
    kernel.Dispose();
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"built 1", "init 1", "dispose 1", "late 1"}));
}

TEST(KernelTest, OnlyObjectsBoundUnderAPhaseInterfaceTakePart) {
    class IService {
    public:
        virtual ~IService() = default;
    };
    // Implements IInitializable but is bound below only as IService, so the kernel does not find
    // it and the counter stays 0.
    class Service : public IService, public Platform::Di::IInitializable {
    public:
        void Initialize() override { ++initialized; }
        int initialized = 0;
    };
    auto container = Container::Create();
    container->Bind<IService>().To<Service>().AsSingle();
    Kernel(*container).Initialize();
    EXPECT_EQ(std::static_pointer_cast<Service>(container->Resolve<IService>())->initialized, 0);
}

TEST(KernelTest, EachContainerRunsOnlyItsOwnObjects) {
    auto parent = Container::Create();
    auto journal = BindJournal(*parent);
    parent->BindInterfacesTo<Feature<1>>().AsSingle();
    Kernel parentKernel(*parent);
    parentKernel.Initialize();

    auto child = parent->CreateSubContainer();
    // Feature 2 finds its journal in the parent, so both containers write to one list and a phase
    // run on the wrong object would be visible.
    child->BindInterfacesTo<Feature<2>>().AsSingle();
    Kernel childKernel(*child);
    childKernel.Initialize();
    childKernel.Dispose();

    // The child's kernel neither initialises Feature 1 again nor disposes of it, although lookups
    // from the child can reach the parent's bindings.
    EXPECT_EQ(journal->lines,
              (std::vector<std::string>{"built 1", "init 1", "built 2", "init 2", "dispose 2", "late 2"}));
}

TEST(KernelTest, AFailingDisposalDoesNotStopTheOthersAndIsRethrown) {
    auto container = Container::Create();
    auto journal = BindJournal(*container);
    // Bound first, so its exception comes before Feature 1 has been disposed of and would cut off
    // the rest if it were not held back.
    container->BindInterfacesTo<Throwing>().AsSingle();
    container->BindInterfacesTo<Feature<1>>().AsSingle();
    Kernel kernel(*container);
    kernel.Initialize();

    EXPECT_THROW(kernel.Dispose(), std::runtime_error);
    // Both remaining steps ran although the exception still reached the caller, so it is rethrown
    // only after the late phase.
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"built 1", "init 1", "dispose 1", "late 1"}));
}

TEST(KernelTest, AFailingInitialisationStopsThePhaseAndPropagates) {
    class Broken : public Platform::Di::IInitializable {
    public:
        void Initialize() override { throw std::runtime_error("no"); }
    };
    auto container = Container::Create();
    auto journal = BindJournal(*container);
    container->BindInterfacesTo<Broken>().AsSingle();
    container->BindInterfacesTo<Feature<1>>().AsSingle();
    Kernel kernel(*container);
    // Unlike disposal, initialisation stops at the first failure. Feature 1 was already built
    // while the objects were gathered, but its Initialize is never reached.
    EXPECT_THROW(kernel.Initialize(), std::runtime_error);
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"built 1"}));
}

}  // namespace
