/*
 * Checks the text and type of what TWDebug sends to the engine log. A logged message is followed
 * by a line break and a suffix of the form File.Member:line, built from the caller's position and
 * a member name cut out of the compiler's function name. Tables of strings cover these pieces
 * alone, and the later tests capture real log calls. The expected suffixes contain this file's
 * name and the calling functions' names, so renaming either means changing them.
 */
#include "Common/Logging/TWDebug.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"

namespace {

using Platform::Engine::LogType;
using Tarnwick::CallerInfo;
using Tarnwick::TWDebug;

TEST(TWDebug, MessageSuffixIsFileMemberAndLine) {
    struct Case {
        const char* member;
        const char* path;
        int line;
        const char* expected;
    };
    // Only the last extension is cut, so a.b.c gives a.b, and both kinds of slash separate
    // folders.
    const std::vector<Case> cases{
        {"Initialize", "src/x/FirebaseInitializer.cpp", 55, "FirebaseInitializer.Initialize:55"},
        {"Run", "a.b.c", 7, "a.b.Run:7"},
        {"Run", "NoFolderNoExtension", 1, "NoFolderNoExtension.Run:1"},
        {"Load", "C:\\build\\Save\\SaveConverter.cs", 12, "SaveConverter.Load:12"},
        {"Tick", "/abs/path/Timer.h", 0, "Timer.Tick:0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TWDebug::GetMessageSuffix(c.member, c.path, c.line), c.expected);
    }
}

TEST(TWDebug, BareMemberNameOfCompilerFunctionNames) {
    struct Case {
        const char* functionName;
        const char* expected;
    };
    // A lambda is traced back to the member around it, also when lambdas are nested. Template
    // arguments and parameter lists are dropped, and operatorCount must not be mistaken for an
    // operator. A bare name comes back unchanged.
    const std::vector<Case> cases{
        {"void A::Foo<T>::Run() [with T = int]", "Run"},
        {"A::Foo<int>::Run()::<lambda(int)>", "Run"},
        {"A::Foo<int>::Run()::<lambda(int)>::<lambda()>", "Run"},
        {"void A::Foo<int>::Co(A::Foo<int>::Co()::_ZN1A3FooIiE2CoEv.Frame*)", "Co"},
        {"static std::vector<U> A::Foo<T>::Tmpl(const std::vector<U>&, int (*)(int)) [with U = double; T = "
         "int]",
         "Tmpl"},
        {"A::Foo<T>::Foo() [with T = int]", "Foo"},
        {"A::Foo<T>::~Foo() [with T = int]", "~Foo"},
        {"bool A::Foo<T>::operator==(const A::Foo<T>&) const [with T = int]", "operator=="},
        {"bool A::F::operator()(int) const", "operator()"},
        {"A::F::operator()(int)::<lambda()>", "operator()"},
        {"A::Foo<T>::operator int() const [with T = int]", "operator int"},
        {"int (* A::Ret())(int)", "Ret"},
        {"main()::<lambda()>", "main"},
        {"void Foo::Bar() &&", "Bar"},
        {"int A::operatorCount()", "operatorCount"},
        {"Initialize", "Initialize"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CallerInfo::BareMemberName(c.functionName), c.expected) << c.functionName;
    }
}

// Stands for game code: a member that logs directly, from a lambda and from a coroutine.
struct Flow {
    void Run() {
        // The lambda is a function of its own to the compiler, yet the log has to name Run.
        [] { TWDebug::LogWarning("from lambda"); }();
    }
    void Direct() { TWDebug::LogWarning("direct"); }
    Platform::Async::Task<> Resume(Platform::Async::Task<> gate) {
        // The gate is still open when Resume is first called, so the warning is logged from the
        // resumed coroutine and not from the first call.
        co_await gate;
        TWDebug::LogWarning("after await");
    }
};

std::string SuffixOf(const std::string& message) {
    // Takes the text after the first line break. Without one, find gives npos, npos + 1 wraps to
    // 0, and the whole message comes back.
    return message.substr(message.find('\n') + 1);
}

TEST(TWDebug, CallerIsTheEnclosingMemberAlsoInLambdasAndCoroutines) {
    CommonTests::LogCapture log;
    Flow flow;
    flow.Direct();
    flow.Run();
    Platform::Async::TaskCompletionSource<> gate;
    const auto resumed = flow.Resume(gate.GetTask());
    // Completing the gate resumes the coroutine before this call returns; no frame is run, and the
    // next line expects the task to be finished.
    gate.TrySetResult();
    ASSERT_TRUE(resumed.IsCompletedSuccessfully());

    const auto warnings = log.Messages(LogType::Warning);
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(SuffixOf(warnings[0]).rfind("TWDebugTests.Direct:", 0), 0u) << warnings[0];
    EXPECT_EQ(SuffixOf(warnings[1]).rfind("TWDebugTests.Run:", 0), 0u) << warnings[1];
    EXPECT_EQ(SuffixOf(warnings[2]).rfind("TWDebugTests.Resume:", 0), 0u) << warnings[2];
}

TEST(TWDebug, WarningIsTheMessageThenTheSuffixOnItsOwnLine) {
    CommonTests::LogCapture log;
    // The log call must stay on the line right below, as that is the number expected in the
    // suffix.
    const int line = __LINE__ + 1;
    TWDebug::LogWarning("");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].type, LogType::Warning);
    // TestBody is the method that googletest builds from the body of a test.
    EXPECT_EQ(log.Entries()[0].message, "\nTWDebugTests.TestBody:" + std::to_string(line));
}

TEST(TWDebug, ErrorReachesTheEngineAsOneExceptionEntry) {
    CommonTests::LogCapture log;
    const int line = __LINE__ + 1;
    TWDebug::LogError("m");
    ASSERT_EQ(log.Entries().size(), 1u);
    // LogError goes through the handler's exception route, so the entry has the type Exception and
    // none of the type Error appears.
    EXPECT_EQ(log.Entries()[0].type, LogType::Exception);
    EXPECT_EQ(log.Entries()[0].message, "m\nTWDebugTests.TestBody:" + std::to_string(line));
    EXPECT_TRUE(log.Messages(LogType::Error).empty());
}

TEST(TWDebug, CallerInfoCanBePassedOnByCodeThatLogsForItsCaller) {
    CommonTests::LogCapture log;
    TWDebug::LogWarning("blocked", CallerInfo("ShowUI", "src/UI/UIRootController.cpp", 88));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "blocked\nUIRootController.ShowUI:88");
}

TEST(TWDebug, ExceptionsPassThroughWithTheirContext) {
    CommonTests::LogCapture log;
    // Serves only as an address to compare with later; it is no engine object and must not be
    // dereferenced.
    const auto* context = reinterpret_cast<const Platform::Engine::Object*>(&log);
    TWDebug::LogError("with context", context);
    TWDebug::LogException(std::runtime_error("plain"));
    TWDebug::LogException(std::make_exception_ptr(42));
    // An empty exception_ptr is not logged, which is why four calls give three entries.
    TWDebug::LogException(std::exception_ptr());

    ASSERT_EQ(log.Entries().size(), 3u);
    EXPECT_EQ(log.Entries()[0].context, context);
    // A logged exception keeps its own text, with no suffix added.
    EXPECT_EQ(log.Entries()[1].message, "plain");
    EXPECT_EQ(log.Entries()[1].context, nullptr);
    // The thrown 42 is not a std::exception and has no what(), so a fixed text stands in.
    EXPECT_EQ(log.Entries()[2].message, "Unknown exception");
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.type, LogType::Exception);
    }
}

}  // namespace
