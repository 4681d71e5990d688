/*
 * Drives the automation layer from text to exit code: parsing scripts and launch options, then
 * running commands against a headless application with a test canvas. In the run tests a script is
 * parsed, handed to a ScriptRunner and advanced by application frames until it finishes. Results
 * are read from the runner's exit code and error, from files the commands write, or from engine
 * state. The command registry, clipboard and device clock are reached through static calls, so
 * tests that change them put them back themselves.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Platform/Async/Delay.h"
#include "Platform/Automation/BuiltinCommands.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/LaunchOptions.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Platform/Automation/ScriptRunner.h"
#include "Platform/Automation/TestCanvas.h"
#include "Platform/Automation/TreeDump.h"
#include "Platform/Core/DeviceClock.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Clipboard.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Time.h"
#include "Platform/Render/DimPass.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Dropdown.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Platform/Ui/UiPath.h"
#include "Support/EngineFixture.h"

namespace Platform::Automation {
namespace {

TEST(ScriptParseTest, SkipsCommentsAndSplitsQuotedArguments) {
    std::string error;
    const auto script = Script::Parse(
        "# set up\n\nwait 3\r\nexpect-text Canvas/Label \"two words\" x\n  type Hello there  \n", "s.txt",
        error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->Lines().size(), 3U);
    EXPECT_EQ(script->Lines()[0].number, 3);
    EXPECT_EQ(script->Lines()[0].args, std::vector<std::string>{"3"});
    EXPECT_EQ(script->Lines()[1].args, (std::vector<std::string>{"Canvas/Label", "two words", "x"}));
    EXPECT_EQ(script->Lines()[2].command, "type");
    // rest holds the text after the command unsplit, for commands that take free text; the blanks
    // around it are trimmed.
    EXPECT_EQ(script->Lines()[2].rest, "Hello there");
    // An unclosed quote fails the whole parse, with file name and line number in the error.
    EXPECT_FALSE(Script::Parse("type \"open\n", "s.txt", error).has_value());
    EXPECT_NE(error.find("s.txt:1"), std::string::npos);
}

TEST(KeyNamesTest, KnownNamesAndLetters) {
    EXPECT_EQ(BuiltinCommands::KeyByName("Escape"), Engine::KeyCode::Escape);
    // Names are not tied to one spelling: "back" is a second name for Escape, and a lower-case
    // letter finds its key.
    EXPECT_EQ(BuiltinCommands::KeyByName("back"), Engine::KeyCode::Escape);
    EXPECT_EQ(BuiltinCommands::KeyByName("Return"), Engine::KeyCode::Return);
    EXPECT_EQ(BuiltinCommands::KeyByName("q"), Engine::KeyCode::Q);
    EXPECT_EQ(BuiltinCommands::KeyByName("F12"), Engine::KeyCode::F12);
    EXPECT_FALSE(BuiltinCommands::KeyByName("F13").has_value());
    EXPECT_FALSE(BuiltinCommands::KeyByName("Hyper").has_value());
}

TEST(LaunchOptionsTest, ParsesEveryOptionAndNamesTheBadOne) {
    std::string error;
    const auto options = LaunchOptions::Parse({"--headless", "--frames",    "60",
                                               "--fixed-dt", "16",          "--safe-area",
                                               "90,40",      "--server",    "http://127.0.0.1:7350",
                                               "--script",   "s.txt",       "--screenshot",
                                               "out.png",    "--log-level", "warning",
                                               "--offline",  "--data-dir",  "d",
                                               "--seed",     "7",           "--tutorial",
                                               "second",     "--open-url",  "quillmoor://promo/claim?code=A"},
                                              error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->frames, 60);
    // The optional values are dereferenced here, which is fine because a missing one would mean
    // that an option given above was not stored.
    EXPECT_DOUBLE_EQ(*options->fixedDtMs, 16.0);
    EXPECT_FLOAT_EQ(*options->safeAreaTop, 90.0F);
    // "90,40" is split at the comma into top and bottom, in that order. A single number is refused
    // in the table below.
    EXPECT_FLOAT_EQ(*options->safeAreaBottom, 40.0F);
    EXPECT_EQ(options->serverUrl, "http://127.0.0.1:7350");
    EXPECT_EQ(options->logLevel, Engine::LogType::Warning);
    EXPECT_TRUE(options->offline);
    EXPECT_EQ(options->seed, 7U);
    EXPECT_EQ(options->tutorial, "second");
    EXPECT_EQ(options->openUrl, "quillmoor://promo/claim?code=A");
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    // One broken argument list per row. They cover a missing value, text that is no number,
    // trailing characters after a number ("7x"), a value out of range ("0" for the time step, "-1"
    // for the seed), a wrong URL scheme, and words outside a fixed list.
    const Case bad[] = {
        {{"--frames", "ten"}, "--frames"},
        {{"--frames"}, "needs a value"},
        {{"--fixed-dt", "0"}, "--fixed-dt"},
        {{"--safe-area", "90"}, "--safe-area"},
        {{"--server", "ftp://x"}, "--server"},
        {{"--log-level", "loud"}, "--log-level"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "7x"}, "--seed"},
        {{"--tutorial", "newer"}, "--tutorial: 'newer' is not one of legacy, second"},
        {{"--bogus"}, "unknown option '--bogus'"},
    };
    for (const auto& c : bad) {
        EXPECT_FALSE(LaunchOptions::Parse(c.args, error).has_value()) << c.args[0];
        // The same error string is reused from row to row, so each failing Parse must replace the
        // text of the one before.
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
    EXPECT_NE(LaunchOptions::Usage().find("--script FILE"), std::string::npos);
}

// Runs scripts against the test canvas in a headless application.
class ScriptRunTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The canvas is built after the base SetUp, because its objects need the running
        // application.
        TestCanvas::Build();
    }

    // Runs the script to its end (or failure) and returns the runner.
    ScriptRunner& Run(const std::string& text, int maxFrames = 2000) { return Run(text, {}, maxFrames); }
    // Parses the text as "test.txt", the name that error messages then carry, and runs frames
    // until the runner finishes, the frame limit is reached or the application stops. The returned
    // reference points into runner_, so the next Run destroys the runner behind it; check one
    // result before starting another script.
    ScriptRunner& Run(const std::string& text, ScriptContext::Options options, int maxFrames = 2000) {
        std::string error;
        auto script = Script::Parse(text, "test.txt", error);
        EXPECT_TRUE(script) << error;
        // Relative file names in a script resolve against the directory that Read uses, which is
        // how the tests find what a dump wrote.
        options.baseDir = DataDir();
        runner_ = std::make_unique<ScriptRunner>(std::move(*script), options, CommandRegistry::Global());
        runner_->Start(false);
        for (int i = 0; i < maxFrames && !runner_->IsFinished(); ++i) {
            // RunFrame returns false once the application has quit. The runner should be finished
            // by then, and the check after the loop fails if it is not.
            if (!RunFrame()) {
                break;
            }
        }
        EXPECT_TRUE(runner_->IsFinished());
        return *runner_;
    }
    // A missing file reads as an empty string, so a command that wrote nothing shows up as a
    // failed comparison or JSON parse.
    std::string Read(const std::string& name) {
        std::ifstream in(DataDir() / name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::unique_ptr<ScriptRunner> runner_;
};

TEST_F(ScriptRunTest, TappingAButtonShowsItsEffectInTheTreeDump) {
    auto& runner = Run("tap-node Canvas/TapButton\ndump-tree tree.json\n");
    EXPECT_EQ(runner.ExitCode(), 0) << runner.Error();
    const auto tree = nlohmann::json::parse(Read("tree.json"));
    // Without this flag the loop would pass silently if the dump did not list the counter at all.
    bool found = false;
    for (const auto& object : tree["objects"]) {
        if (object["path"] == "Canvas/Counter") {
            EXPECT_EQ(object["text"], "Taps: 1");
            found = true;
        }
        if (object["path"] == "Canvas/TapButton") {
            EXPECT_EQ(object["interactable"], true);
            EXPECT_FLOAT_EQ(object["rect"]["width"].get<float>(), 400.0F);
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(ScriptRunTest, TheTreeDumpShowsAnAnimatorsStateAndParameters) {
    auto& animator = Engine::GameObject::Create("View")->AddComponent<Engine::Animator>();
    animator.AddParameter("IsReadyToSpawn", Engine::Animator::ParameterType::Bool);
    animator.AddParameter("Charges", Engine::Animator::ParameterType::Int, 4);
    animator.AddState("Waiting");
    animator.AddState("Ready");
    animator.AddTransition({"Waiting", "Ready", {{"IsReadyToSpawn", Engine::Animator::ConditionMode::If}}});
    animator.SetBool("IsReadyToSpawn", true);
    // One frame passes between setting the parameter and taking the dump, giving the animator an
    // update in which to follow the transition from Waiting to Ready.
    App().RunFrame();

    const auto tree = nlohmann::json::parse(TreeDump::ToJson());
    bool found = false;
    for (const auto& object : tree["objects"]) {
        if (object["path"] == "View") {
            found = true;
            EXPECT_EQ(object["animator"]["state"], "Ready");
            EXPECT_EQ(object["animator"]["parameters"]["IsReadyToSpawn"], true);
            EXPECT_EQ(object["animator"]["parameters"]["Charges"], 4);
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(ScriptRunTest, TheTreeDumpShowsADropdownsSelectionAndOptions) {
    auto& canvas = Ui::UiFactory::CreateCanvas("Cheats");
    auto& dropdown = Ui::UiFactory::CreateDropdown(*canvas.GetRectTransform(), "Spawn");
    dropdown.AddOptions({{"Tool1", nullptr}, {"Tool3", nullptr}});
    // Options count from 0, so 1 selects "Tool3". The dump is expected to hold this index beside
    // the list of labels.
    dropdown.SetValue(1);
    const auto tree = nlohmann::json::parse(TreeDump::ToJson());
    bool found = false;
    for (const auto& object : tree["objects"]) {
        if (object["path"] == "Cheats/Spawn") {
            EXPECT_EQ(object["dropdown"]["value"], 1);
            EXPECT_EQ(object["dropdown"]["options"], nlohmann::json::array({"Tool1", "Tool3"}));
            found = true;
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(ScriptRunTest, FrameStatsReportTheFramesRunSoFar) {
    auto& runner = Run("wait 30\nframe-stats stats.json\n");
    EXPECT_EQ(runner.ExitCode(), 0) << runner.Error();
    const auto stats = nlohmann::json::parse(Read("stats.json"));
    // By the time frame-stats runs, the wait has used up 30 frames. The timings depend on the
    // machine, so the test checks just their sign and that the median does not exceed the maximum.
    EXPECT_GE(stats["frames"].get<int>(), 30);
    for (const char* key : {"meanMs", "p50Ms", "p99Ms", "maxMs"}) {
        EXPECT_GE(stats[key].get<double>(), 0.0) << key;
    }
    EXPECT_LE(stats["p50Ms"].get<double>(), stats["maxMs"].get<double>());
    EXPECT_TRUE(stats.contains("over16_7Ms"));
}

TEST_F(ScriptRunTest, DumpClipboardWritesWhatWasCopiedLast) {
    auto& empty = Run("dump-clipboard before.txt\n");
    EXPECT_EQ(empty.ExitCode(), 0) << empty.Error();
    // An empty clipboard still produces a file, holding the line break alone.
    EXPECT_EQ(Read("before.txt"), "\n");
    Engine::Clipboard::SetText("first");
    Engine::Clipboard::SetText("4f2a-player");
    auto& runner = Run("dump-clipboard clip.txt\n");
    EXPECT_EQ(runner.ExitCode(), 0) << runner.Error();
    EXPECT_EQ(Read("clip.txt"), "4f2a-player\n") << "the text and a line break";
    // Copied text could otherwise outlast this test, since the clipboard belongs to no fixture
    // object. Passing null drops the current backend together with its text.
    Engine::Clipboard::SetBackend(nullptr);
    EXPECT_EQ(Engine::Clipboard::GetText(), "") << "a fresh in-memory clipboard";
}

// Each step depends on the one before. The button is 400 wide, so around x 310 it spans 110 to
// 510, and a drag ending at 900 releases outside it: the counter stays at 1. Tapping the name
// field gives it the focus that type needs, Backspace removes the final "r" of "Hopper", and
// Return submits, which yields "Hello, Grace Hoppe".
TEST_F(ScriptRunTest, CoordinatesTapsDragsKeysAndText) {
    // The button's centre: x 540 - 230, y 1920 - 1530.
    auto& runner =
        Run("tap 310 390\n"
            "expect-text Canvas/Counter Taps: 1\n"
            "drag 310 390 900 390 4\n"  // moving away cancels the tap
            "expect-text Canvas/Counter Taps: 1\n"
            "tap-node Canvas/Name\n"
            "type \"Grace Hopper\"\n"
            "key Backspace\n"
            "key Return\n"
            "expect-text Canvas/Greeting Hello, Grace Hoppe\n");
    EXPECT_EQ(runner.ExitCode(), 0) << runner.Error();
}

TEST_F(ScriptRunTest, WrongTextExitsThreeNamingThePath) {
    auto& runner = Run("wait 2\nexpect-text Canvas/Counter Taps: 9\nquit\n");
    EXPECT_EQ(runner.ExitCode(), ScriptFailure::kExpectationFailed);
    EXPECT_NE(runner.Error().find("test.txt:2"), std::string::npos);
    EXPECT_NE(runner.Error().find("Canvas/Counter shows \"Taps: 0\""), std::string::npos) << runner.Error();
    // Either state will do: the quit may have been requested or already carried out when the loop
    // in Run ends.
    EXPECT_TRUE(Engine::Application::IsQuitting() || App().HasQuit());
}

TEST_F(ScriptRunTest, ScriptErrorsExitTwoNamingTheLine) {
    struct Case {
        const char* script;
        const char* mentions;
    };
    // These cover an unknown command, a wrong number of arguments, unreadable or forbidden values,
    // and targets that are absent or take no taps. The screenshot row fails because Run is called
    // without a screenshot function in its options.
    const Case cases[] = {
        {"wait 1\nfrobnicate now\n", "test.txt:2: unknown command 'frobnicate'"},
        {"tap 10\n", "test.txt:1: usage: tap X Y"},
        {"wait soon\n", "\"soon\" is not a number"},
        {"tap-node Canvas/NoSuchButton\n", "no object at Canvas/NoSuchButton"},
        {"tap-node Canvas/Title\n", "Canvas/Title takes no taps"},
        {"key Hyper\n", "unknown key 'Hyper'"},
        {"clock -60\n", "only moves forward"},
        {"screenshot shot.png\n", "cannot draw"},
    };
    for (const auto& c : cases) {
        // A failed script ends the application, so each row needs a fresh one, and with it a new
        // canvas in place of the one from SetUp.
        RestartApplication();
        TestCanvas::Build();
        auto& runner = Run(c.script);
        EXPECT_EQ(runner.ExitCode(), ScriptFailure::kScriptError) << c.script;
        EXPECT_NE(runner.Error().find(c.mentions), std::string::npos) << runner.Error();
    }
}

// Schedules a dim in LateUpdate of every frame, as the tutorial's overlay does.
class LateDim : public Engine::Component {
protected:
    void LateUpdate() override { Render::DimPass::Schedule({}); }
};

TEST_F(ScriptRunTest, AScreenshotShowsTheFrameAsDrawnWithItsLateDim) {
    Engine::GameObject::Create("Dim")->AddComponent<LateDim>();
    ScriptContext::Options options;
    std::vector<std::string> shots;
    // Stands in for the real picture writer. It records whether a dim is in force at the moment of
    // the call; LateDim schedules it in LateUpdate, so a picture taken earlier in the frame would
    // be recorded without "dimmed".
    options.screenshot = [&shots](const std::filesystem::path& path, std::string& /*error*/) {
        shots.push_back(path.filename().string() + (Render::DimPass::Current().enabled ? " dimmed" : ""));
        return true;
    };
    // The taps before and after the picture still land in the frames they would without it.
    auto& runner =
        Run("wait 2\ntap 310 390\nscreenshot a.png\ntap 310 390\nwait 1\n"
            "expect-text Canvas/Counter Taps: 2\n",
            options);
    EXPECT_EQ(runner.ExitCode(), 0) << runner.Error();
    // Comparing the whole list also proves that the picture was taken exactly once.
    EXPECT_EQ(shots, std::vector<std::string>{"a.png dimmed"});
}

TEST_F(ScriptRunTest, AScreenshotThatCannotBeWrittenIsAScriptError) {
    ScriptContext::Options options;
    // Returning false reports failure, and the text left in error becomes part of the script's own
    // message.
    options.screenshot = [](const std::filesystem::path& /*path*/, std::string& error) {
        error = "disk full";
        return false;
    };
    auto& runner = Run("screenshot a.png\nexpect-text Canvas/Counter never\n", options);
    EXPECT_EQ(runner.ExitCode(), ScriptFailure::kScriptError);
    EXPECT_NE(runner.Error().find("test.txt:1: screenshot: disk full"), std::string::npos) << runner.Error();
}

TEST_F(ScriptRunTest, CoveredNodesCannotBeTapped) {
    auto* cover = Ui::UiPath::Find("Canvas/BoardFrame");
    ASSERT_NE(cover, nullptr);
    // A raycast target stretched over the button.
    auto* panel = Engine::GameObject::Create("Cover", &Ui::UiPath::Find("Canvas")->GetTransform());
    auto& rect = panel->AddComponent<Ui::RectTransform>();
    rect.Stretch();
    // The colour is fully transparent, so nothing is visible, yet the image still catches the tap.
    // Being the canvas's newest child, it lies above the button.
    panel->AddComponent<Ui::Image>().SetColor(Ui::Color::Clear());
    auto& runner = Run("tap-node Canvas/TapButton\n");
    EXPECT_EQ(runner.ExitCode(), ScriptFailure::kScriptError);
    EXPECT_NE(runner.Error().find("covered at its centre by Canvas/Cover"), std::string::npos)
        << runner.Error();
}

TEST_F(ScriptRunTest, ExpectNodeAndWaits) {
    auto& runner = Run("wait-ms 160\nexpect-node Canvas/Board/Cell_0_0\nexpect-node Canvas/Nothing\n");
    EXPECT_EQ(runner.ExitCode(), ScriptFailure::kExpectationFailed);
    EXPECT_NE(runner.Error().find("test.txt:3: expect-node: Canvas/Nothing does not exist"),
              std::string::npos);
    // 160 ms at 16 ms frames is ten frames after the first.
    EXPECT_GE(Engine::Time::FrameCount(), 11);
}

TEST_F(ScriptRunTest, ClockMovesTheDeviceClockForward) {
    const DateTime before = DateTime::UtcNow();
    auto& runner = Run("clock +7200\n");
    EXPECT_EQ(runner.ExitCode(), 0) << runner.Error();
    // 7200 s are two hours. The comparison is "at least" because real time also passes while the
    // script runs.
    EXPECT_GE((DateTime::UtcNow() - before).TotalHours(), 2.0);
    // The shift would otherwise carry over into later tests that read the time.
    DeviceClock::Reset();
}

TEST_F(ScriptRunTest, PrefsDumpHoldsEveryKey) {
    Engine::PlayerPrefs::SetInt("level", 7);
    // Quotes of both kinds and a semicolon check that the value survives storage and JSON escaping
    // unchanged.
    Engine::PlayerPrefs::SetString("name", "O'Brien; \"x\"");
    auto& runner = Run("dump-prefs prefs.json\n");
    EXPECT_EQ(runner.ExitCode(), 0) << runner.Error();
    const auto prefs = nlohmann::json::parse(Read("prefs.json"));
    EXPECT_EQ(prefs["level"], 7);
    EXPECT_EQ(prefs["name"], "O'Brien; \"x\"");
}

// A command the game adds to the same table.
Async::Task<> CountUp(ScriptContext& /*context*/, const ScriptLine& line) {
    auto* counter = Ui::UiPath::Find("Canvas/Counter");
    // args[0] exists because the command is registered with a minimum and maximum of one argument.
    // The label is found by path and used without a null check, so the command works only while
    // the test canvas is up.
    counter->GetComponent<Ui::Text>()->SetText("Taps: " + line.args[0]);
    // Suspends for one frame, so the runner has to wait for a command that does not finish at once
    // before it goes on to expect-text.
    co_await Async::DelayFrame(1);
}

TEST_F(ScriptRunTest, GameCommandsJoinTheTable) {
    CommandRegistry::Global().Register("set-taps", "set-taps N", 1, 1, CountUp);
    auto& runner = Run("set-taps 41\nexpect-text Canvas/Counter Taps: 41\nquit 5\nwait 1\n");
    // The registry is global, so the command is removed before the checks; a failed check cannot
    // leave it behind for other tests.
    CommandRegistry::Global().Unregister("set-taps");
    // The number given to quit becomes the exit code. A chosen code is not an error, so the
    // message stays empty, and the wait after it does not change the result.
    EXPECT_EQ(runner.ExitCode(), 5);
    EXPECT_TRUE(runner.Error().empty());
}

TEST_F(ScriptRunTest, ADumpCommandWritesItsTextAndGoesAwayWithItsRegistration) {
    int calls = 0;
    // The callback captures calls by reference. The counter is declared first and therefore
    // outlives the registration that holds the callback.
    auto registration = CommandRegistry::Global().RegisterDump("dump-count", [&calls] {
        ++calls;
        return "{\"calls\": " + std::to_string(calls) + "}";
    });
    ASSERT_NE(CommandRegistry::Global().Find("dump-count"), nullptr);
    EXPECT_EQ(CommandRegistry::Global().Find("dump-count")->usage, "dump-count [FILE]");
    auto& runner = Run("dump-count count.json\n");
    EXPECT_EQ(runner.ExitCode(), 0) << runner.Error();
    // A value of 1 means that neither registering nor looking up the dump invoked the callback,
    // and that the command called it once.
    EXPECT_EQ(nlohmann::json::parse(Read("count.json"))["calls"], 1);

    // Disposing of the registration removes the command, so a later Find returns null.
    registration.Dispose();
    EXPECT_EQ(CommandRegistry::Global().Find("dump-count"), nullptr);
}

TEST_F(ScriptRunTest, ADumpOfOneNamedThingTakesItsNameAndAFailureForItStopsTheScript) {
    auto registration =
        CommandRegistry::Global().RegisterDump("dump-shelf", "NAME", [](const std::string& name) {
            if (name != "top") {
                // Thrown from inside the callback, this ends the script with the script error
                // code, just as a failing built-in command does.
                throw ScriptFailure::Error("dump-shelf: no shelf '" + name + "'");
            }
            return std::string("{\"shelf\": \"top\"}");
        });
    EXPECT_EQ(CommandRegistry::Global().Find("dump-shelf")->usage, "dump-shelf NAME [FILE]");

    auto& runner = Run("dump-shelf top shelf.json\ndump-shelf bottom\n");

    // The first dump was written before the second one failed, so its file is there although the
    // run as a whole did not succeed.
    EXPECT_EQ(nlohmann::json::parse(Read("shelf.json"))["shelf"], "top");
    EXPECT_EQ(runner.ExitCode(), ScriptFailure::kScriptError);
    EXPECT_NE(runner.Error().find("no shelf 'bottom'"), std::string::npos) << runner.Error();
}

}  // namespace
}  // namespace Platform::Automation
