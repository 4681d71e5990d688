/*
 * Turns script lines into simulated play: coroutine handlers inject pointer, key, text and
 * application events, wait for frames, check the UI tree and write dumps. RegisterAll puts them in
 * a CommandRegistry with usage texts and argument limits, and the handlers index line.args relying
 * on those limits. Handlers that inject events await a frame afterwards, so the game can react
 * before the next script line. A handler stops the run by throwing ScriptFailure: Error when a
 * command cannot be carried out, Expectation when a check does not hold. Context and line come by
 * reference and must outlive the returned task.
 */
#include "Platform/Automation/BuiltinCommands.h"

#include <cmath>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "Platform/Async/Delay.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/OffsetDeviceClock.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptContext.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Platform/Automation/TemplateCheck.h"
#include "Platform/Automation/TreeDump.h"
#include "Platform/Core/AsciiCase.h"
#include "Platform/Core/DeviceClock.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/ApplicationEvents.h"
#include "Platform/Engine/Clipboard.h"
#include "Platform/Engine/FrameStats.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/PlayerPrefsStore.h"
#include "Platform/Engine/StorageHealth.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/TapTarget.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiPath.h"

namespace Platform::Automation {

using Engine::Input;
using Engine::KeyCode;
using Engine::Vector2;

namespace {

// Not a coroutine itself: it hands on the engine's task, tied to the context's token so that
// cancelling the run also ends the wait.
Async::Task<> NextFrame(const ScriptContext& context) {
    return Async::NextFrame(Async::FramePhase::Update, context.Token());
}

Async::Task<> Wait(ScriptContext& context, const ScriptLine& line) {
    const int frames = ScriptContext::Integer(line, 0);
    // Negative counts are refused; zero passes and goes on to DelayFrame.
    if (frames < 0) {
        throw ScriptFailure::Error("wait: frames must not be negative");
    }
    co_await Async::DelayFrame(frames, context.Token());
}

Async::Task<> WaitMs(ScriptContext& context, const ScriptLine& line) {
    const int ms = ScriptContext::Integer(line, 0);
    if (ms < 0) {
        throw ScriptFailure::Error("wait-ms: milliseconds must not be negative");
    }
    // Counted in unscaled frame time, so a game that slows or stops its time scale does not
    // stretch the wait.
    co_await Async::Delay(ms, context.Token(), Async::DelayType::UnscaledDeltaTime);
}

Async::Task<> Clock(ScriptContext& /*context*/, const ScriptLine& line) {
    const float seconds = ScriptContext::Number(line, 0);
    // The check comes before any clock is installed, so a refused line leaves the device clock as
    // it was.
    if (seconds < 0) {
        throw ScriptFailure::Error("clock: the device clock only moves forward");
    }
    // One offset clock over whatever clock was there, reused by later moves.
    static std::weak_ptr<OffsetDeviceClock> installed;
    auto clock = installed.lock();
    // A new wrapper is needed when none is alive or when someone has set another clock since.
    // Otherwise the same one moves on: "clock +60" twice gives one wrapper that is 120 seconds
    // ahead, not two stacked wrappers of 60.
    if (!clock || DeviceClock::Current().get() != clock.get()) {
        clock = std::make_shared<OffsetDeviceClock>(DeviceClock::Current());
        DeviceClock::Set(clock);
        // Only a weak reference is kept here, so this static does not prolong the clock's life
        // once another clock replaces it.
        installed = clock;
    }
    clock->Advance(TimeSpan::FromSeconds(seconds));
    co_return;
}

// Shared by tap and tap-node. Press and release fall in different frames, so code that looks at
// the pointer once per frame sees it held before it is let go. The second wait lets the release
// take effect before the script goes on.
Async::Task<> TapAt(const ScriptContext& context, Vector2 at) {
    Input::InjectPointerMove(at);
    Input::InjectPointerDown(at);
    co_await NextFrame(context);
    Input::InjectPointerUp(at);
    co_await NextFrame(context);
}

Async::Task<> Tap(ScriptContext& context, const ScriptLine& line) {
    co_await TapAt(context, Vector2(ScriptContext::Number(line, 0), ScriptContext::Number(line, 1)));
}

Async::Task<> Drag(ScriptContext& context, const ScriptLine& line) {
    const Vector2 from(ScriptContext::Number(line, 0), ScriptContext::Number(line, 1));
    const Vector2 to(ScriptContext::Number(line, 2), ScriptContext::Number(line, 3));
    // The fifth argument is optional and defaults to 10 moves. At least one is required, because
    // the count is the divisor of the path below.
    const int frames = line.args.size() > 4 ? ScriptContext::Integer(line, 4) : 10;
    if (frames < 1) {
        throw ScriptFailure::Error("drag: frames must be at least 1");
    }
    Input::InjectPointerMove(from);
    Input::InjectPointerDown(from);
    co_await NextFrame(context);
    // Starts at 1 because the press already happened at the start point, and runs through the last
    // step so that the final move lands on the end point. From x 100 to x 200 in 4 frames the
    // moves go to 125, 150, 175 and 200; with the press and the release the command takes 6
    // frames.
    for (int i = 1; i <= frames; ++i) {
        Input::InjectPointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        co_await NextFrame(context);
    }
    Input::InjectPointerUp(to);
    co_await NextFrame(context);
}

Async::Task<> TapNode(ScriptContext& context, const ScriptLine& line) {
    // Brings layout up to date first, so the tap point is worked out from current positions even
    // when an earlier line has just changed the UI.
    Ui::Canvas::ForceUpdateCanvases();
    const std::string& path = line.args[0];
    auto* object = Ui::UiPath::Find(path);
    if (object == nullptr) {
        throw ScriptFailure::Error("tap-node: no object at " + path);
    }
    const auto target = Ui::TapTarget::Find(*object);
    // Without a point, the target carries the reason in its problem text, which becomes the
    // script's error. A missing object and an object that cannot be tapped therefore read
    // differently in the log.
    if (!target.point) {
        throw ScriptFailure::Error("tap-node: " + target.problem);
    }
    co_await TapAt(context, *target.point);
}

Async::Task<> Key(ScriptContext& context, const ScriptLine& line) {
    // The name is resolved before anything is injected, so an unknown key leaves no key held down.
    const auto key = BuiltinCommands::KeyByName(line.args[0]);
    if (!key) {
        throw ScriptFailure::Error("key: unknown key '" + line.args[0] + "'");
    }
    // Held for one frame and released in the next, like a tap, so that both edges can be seen by
    // code polling once per frame.
    Input::InjectKey(*key, true);
    co_await NextFrame(context);
    Input::InjectKey(*key, false);
    co_await NextFrame(context);
}

Async::Task<> Type(ScriptContext& context, const ScriptLine& line) {
    // A single quoted argument is typed without its quotes; otherwise the line as written.
    const bool quoted = line.args.size() == 1 && line.rest.starts_with('"');
    // The untouched rest of the line keeps the spacing between words, which joining the split
    // arguments would lose. With one quoted argument the parsed form is used instead, so "a b" in
    // quotes types a b.
    Input::InjectText(quoted ? line.args[0] : line.rest);
    co_await NextFrame(context);
}

Async::Task<> Pause(ScriptContext& context, const ScriptLine& /*line*/) {
    // The application stays paused until a resume line; the script itself goes on after one frame.
    Engine::ApplicationEvents::InjectPause(true);
    co_await NextFrame(context);
}

Async::Task<> Resume(ScriptContext& context, const ScriptLine& /*line*/) {
    Engine::ApplicationEvents::InjectPause(false);
    co_await NextFrame(context);
}

// The link reaches the game on the next frame, as a link that activates the running application.
Async::Task<> OpenUrl(ScriptContext& context, const ScriptLine& line) {
    Engine::ApplicationEvents::InjectDeepLink(line.args[0]);
    co_await NextFrame(context);
}

Async::Task<> Focus(ScriptContext& context, const ScriptLine& line) {
    const std::string& value = line.args[0];
    // Only these two spellings are accepted, in lower case; otherwise a typing error would
    // silently count as off.
    if (value != "on" && value != "off") {
        throw ScriptFailure::Error("focus: say on or off");
    }
    Engine::ApplicationEvents::InjectFocus(value == "on");
    co_await NextFrame(context);
}

// The picture is taken once this frame is drawn, so it holds what the late phases add (a dim scheduled in
// LateUpdate, layout done before rendering). The script goes on from there, still in this frame.
Async::Task<> Screenshot(ScriptContext& context, const ScriptLine& line) {
    // The drawing function is optional in the run's options, and an empty one means that there is
    // no renderer to ask.
    if (!context.GetOptions().screenshot) {
        throw ScriptFailure::Error("screenshot: this run cannot draw");
    }
    const std::filesystem::path path = context.ResolvePath(line.args[0]);
    const Async::TaskCompletionSource<std::string> drawn;
    // The subscription is held in a local so that the hook stays registered while this coroutine
    // waits. The lambda refers to the context but takes its own copies of the path and of the
    // completion source, whose copies share one result.
    const Platform::Subscription hook =
        Engine::Application::AddFrameHook(Engine::HookPhase::PostRender, [&context, path, drawn] {
            std::string error;
            if (context.GetOptions().screenshot(path, error)) {
                // An empty string stands for success in the result, so text left behind by a
                // successful draw is cleared and a failure without a reason is given one below.
                // Without that, a silent failure would pass as a written picture.
                error.clear();
            } else if (error.empty()) {
                error = "could not draw";
            }
            drawn.TrySetResult(std::move(error));
        });
    const Async::Task<std::string> taken = drawn.GetTask();
    // The picture may never come if the run is cancelled before the frame is drawn, so the wait
    // ends on whichever happens first.
    co_await Async::WhenAny(taken, Async::WaitUntilCanceled(context.Token()));
    // Must come before Result is read: after a cancellation the picture's task may still be
    // unfinished.
    context.Token().ThrowIfCancellationRequested();
    if (const std::string error = taken.Result(); !error.empty()) {
        throw ScriptFailure::Error("screenshot: " + error);
    }
}

Async::Task<> DumpTree(ScriptContext& context, const ScriptLine& line) {
    // Layout is brought up to date so that the dump describes the tree as it stands after the
    // previous script line.
    Ui::Canvas::ForceUpdateCanvases();
    context.WriteFile(line.args[0], TreeDump::ToJson());
    co_return;
}

Async::Task<> DumpPrefs(ScriptContext& context, const ScriptLine& line) {
    // The ordered JSON type keeps the keys in the order in which the store lists them, instead of
    // sorting them again.
    nlohmann::ordered_json prefs = nlohmann::ordered_json::object();
    for (const auto& [key, value] : Engine::PlayerPrefs::Store().Entries()) {
        // The generic lambda is compiled for each type the variant can hold, so a number stays a
        // JSON number and a string a JSON string. A new value type in the store must be
        // convertible to JSON.
        std::visit([&prefs, &name = key](const auto& v) { prefs[name] = v; }, value);
    }
    context.WriteFile(line.args[0], prefs.dump(2));
    co_return;
}

// Whether the game's data reaches the device: the failure ("None", "Full", "NotWritable"), the failing
// period and the one the player was told of, and whether the preferences wait to be written.
std::string StorageJson() {
    // Produces text only; the registry's dump command decides between printing it and writing it
    // to a file.
    nlohmann::ordered_json document;
    document["failure"] = std::string(Engine::ToString(Engine::StorageHealth::Failure()));
    document["period"] = Engine::StorageHealth::FailingPeriod();
    document["noticedPeriod"] = Engine::StorageHealth::NoticedPeriod();
    document["prefsPending"] = Engine::PlayerPrefs::Store().HasUnsavedChanges();
    document["prefsOpen"] = Engine::PlayerPrefs::Store().IsPersistent();
    return document.dump(2);
}

// Lets something outside the game act at a known point of a run: the script goes on once FILE exists.
Async::Task<> WaitFile(ScriptContext& context, const ScriptLine& line) {
    const std::filesystem::path file = context.ResolvePath(line.args[0]);
    const int seconds = line.args.size() > 1 ? ScriptContext::Integer(line, 1) : 60;
    if (seconds <= 0) {
        throw ScriptFailure::Error("wait-file: seconds must be positive");
    }
    // Measured on the steady clock, so neither the clock command nor a fixed frame length changes
    // how long the outside program gets.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    std::error_code ec;
    // The error code overload does not throw; a path that cannot be examined counts as not there
    // yet and is tried again next frame. The file is looked for before the deadline is tested, so
    // one that already exists ends the command without waiting a frame.
    while (!std::filesystem::exists(file, ec)) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw ScriptFailure::Error("wait-file: " + file.string() + " did not appear within " +
                                       std::to_string(seconds) + " s");
        }
        co_await NextFrame(context);
    }
}

// The frames run so far and their main-thread CPU time, so a scripted session can report its frame budget.
std::string FrameStatsJson() {
    const auto stats = Engine::FrameStats::Summarize();
    // Rounds to three decimals, that is to whole microseconds: 16.66666 becomes 16.667.
    const auto ms = [](double value) { return std::round(value * 1000.0) / 1000.0; };
    nlohmann::ordered_json document;
    document["frames"] = stats.count;
    document["meanMs"] = ms(stats.meanMs);
    document["p50Ms"] = ms(stats.p50Ms);
    document["p99Ms"] = ms(stats.p99Ms);
    document["maxMs"] = ms(stats.maxMs);
    document["over16_7Ms"] = stats.overBudget;
    return document.dump(2);
}

// Looks once, at this moment, and does not wait for the object to appear; a script has to wait
// first if the UI needs time. Missing and inactive are reported separately because Find can also
// return an inactive object.
Async::Task<> ExpectNode(ScriptContext& /*context*/, const ScriptLine& line) {
    const std::string& path = line.args[0];
    auto* object = Ui::UiPath::Find(path);
    if (object == nullptr) {
        throw ScriptFailure::Expectation("expect-node: " + path + " does not exist");
    }
    if (!object->ActiveInHierarchy()) {
        throw ScriptFailure::Expectation("expect-node: " + path + " exists but is not active");
    }
    co_return;
}

Async::Task<> ExpectText(ScriptContext& /*context*/, const ScriptLine& line) {
    const std::string& path = line.args[0];
    std::string expected;
    // Joins everything after the path with single spaces, so "expect-text PATH New game" expects
    // "New game" without quotes. With no text after the path the expected string is empty, which
    // checks that nothing is shown.
    for (std::size_t i = 1; i < line.args.size(); ++i) {
        expected += (i > 1 ? " " : "") + line.args[i];
    }
    auto* object = Ui::UiPath::Find(path);
    if (object == nullptr) {
        throw ScriptFailure::Expectation("expect-text: " + path + " does not exist");
    }
    std::string shown;
    // An input field is asked first, so its own text is compared and not that of a label below it.
    // Next comes a text on the object itself, then one among its children, which lets a script
    // name a button and check its caption.
    if (const auto* field = object->GetComponent<Ui::InputField>()) {
        shown = field->GetText();
    } else {
        const Ui::Text* text = object->GetComponent<Ui::Text>();
        if (text == nullptr) {
            text = object->GetComponentInChildren<Ui::Text>(true);
        }
        if (text == nullptr) {
            throw ScriptFailure::Expectation("expect-text: " + path + " has no text");
        }
        shown = text->PlainText();
    }
    // The comparison is exact, including case and spaces; the message quotes both sides so that a
    // difference in spaces can be seen.
    if (shown != expected) {
        throw ScriptFailure::Expectation("expect-text: " + path + " shows \"" + shown + "\", expected \"" +
                                         expected + "\"");
    }
    co_return;
}

Async::Task<> Quit(ScriptContext& context, const ScriptLine& line) {
    // This asks for the end of the run; the exit code is 0 unless the line gives one.
    context.RequestQuit(line.args.empty() ? 0 : ScriptContext::Integer(line, 0));
    co_return;
}

}  // namespace

// Tries the named keys, then a single letter or digit, then F1 to F12, and returns nothing for
// other names. Upper and lower case are treated alike.
std::optional<KeyCode> BuiltinCommands::KeyByName(std::string_view name) {
    struct Named {
        std::string_view name;
        KeyCode key;
    };
    static constexpr std::array kNames{
        Named{"escape", KeyCode::Escape},       Named{"back", KeyCode::Escape},
        Named{"return", KeyCode::Return},       Named{"enter", KeyCode::Return},
        Named{"backspace", KeyCode::Backspace}, Named{"tab", KeyCode::Tab},
        Named{"space", KeyCode::Space},         Named{"delete", KeyCode::Delete},
        Named{"up", KeyCode::UpArrow},          Named{"down", KeyCode::DownArrow},
        Named{"left", KeyCode::LeftArrow},      Named{"right", KeyCode::RightArrow},
        Named{"home", KeyCode::Home},           Named{"end", KeyCode::End},
        Named{"pageup", KeyCode::PageUp},       Named{"pagedown", KeyCode::PageDown},
    };
    const std::string lower = Platform::ToLowerAscii(name);
    for (const auto& named : kNames) {
        if (named.name == lower) {
            return named.key;
        }
    }
    // The cast relies on KeyCode giving letters and digits their ASCII values, letters in lower
    // case: "A" becomes 'a', 97. A lone "f" is caught here as the letter and does not reach the
    // function keys.
    if (lower.size() == 1 && (std::isalpha(static_cast<unsigned char>(lower[0])) ||
                              std::isdigit(static_cast<unsigned char>(lower[0])))) {
        return static_cast<KeyCode>(lower[0]);
    }
    if (lower.size() >= 2 && lower.size() <= 3 && lower[0] == 'f') {
        // Relies on F1 to F12 having consecutive values: "f5" gives F1 + 4. Text without a leading
        // number gives 0, which the range check refuses together with "f0" and "f13".
        const int n = std::atoi(lower.c_str() + 1);
        if (n >= 1 && n <= 12) {
            return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
        }
    }
    return std::nullopt;
}

void BuiltinCommands::RegisterAll(CommandRegistry& registry) {
    // The two numbers are the fewest and the most arguments, -1 meaning no upper limit. They have
    // to match what the handler reads without checking: tap uses arguments 0 and 1, so it asks for
    // exactly 2, while drag tests the size before it reads its fifth.
    registry.Register("wait", "wait FRAMES", 1, 1, Wait);
    registry.Register("wait-ms", "wait-ms MILLISECONDS", 1, 1, WaitMs);
    registry.Register("clock", "clock +SECONDS", 1, 1, Clock);
    registry.Register("tap", "tap X Y", 2, 2, Tap);
    registry.Register("drag", "drag X1 Y1 X2 Y2 [FRAMES]", 4, 5, Drag);
    registry.Register("tap-node", "tap-node PATH", 1, 1, TapNode);
    registry.Register("key", "key NAME", 1, 1, Key);
    registry.Register("type", "type TEXT", 1, -1, Type);
    registry.Register("pause", "pause", 0, 0, Pause);
    registry.Register("resume", "resume", 0, 0, Resume);
    registry.Register("focus", "focus on|off", 1, 1, Focus);
    registry.Register("open-url", "open-url URL", 1, 1, OpenUrl);
    registry.Register("screenshot", "screenshot FILE.png", 1, 1, Screenshot);
    registry.Register("dump-tree", "dump-tree FILE.json", 1, 1, DumpTree);
    registry.Register("dump-prefs", "dump-prefs FILE.json", 1, 1, DumpPrefs);
    // Registered for the registry's whole life, like the other built-in commands.
    registry.RegisterDump("frame-stats", &FrameStatsJson).Detach();
    registry.RegisterDump("dump-storage", &StorageJson).Detach();
    registry.RegisterDump("dump-clipboard", [] { return Engine::Clipboard::GetText(); }).Detach();
    registry.RegisterDump("check-templates", &TemplateCheck::Json).Detach();
    registry.Register("wait-file", "wait-file FILE [SECONDS]", 1, 2, WaitFile);
    registry.Register("expect-node", "expect-node PATH", 1, 1, ExpectNode);
    registry.Register("expect-text", "expect-text PATH TEXT", 1, -1, ExpectText);
    registry.Register("quit", "quit [CODE]", 0, 1, Quit);
}

}  // namespace Platform::Automation
