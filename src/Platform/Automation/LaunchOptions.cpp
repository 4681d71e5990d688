/*
 * Reads the command line into a LaunchOptions value and keeps one such value for the whole
 * process. Parse checks arguments from left to right and stops at the first bad one, returning
 * nothing and a message. It does not touch the process-wide value: the caller hands the result to
 * SetCurrent, and Current shows default options until then.
 */
#include "Platform/Automation/LaunchOptions.h"

#include <charconv>
#include <cmath>

namespace Platform::Automation {
namespace {

// A static inside the function is created on first use, so it is ready even for code that runs
// during static initialization.
LaunchOptions& CurrentSlot() {
    static LaunchOptions current;
    return current;
}

// The whole text has to be a number: "16ms" stops before its end and is refused, as is empty text.
// The finite check is needed because from_chars also accepts "inf" and "nan".
bool ParseDouble(const std::string& text, double& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

// Text after the digits is refused, and so is a number too large for long, which from_chars
// reports as an error instead of wrapping.
bool ParseLong(const std::string& text, long& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Expects the arguments without the program name, since a word that is not an option ends in an
// error. When an option is repeated, the last one counts. The error text is written only on
// failure.
std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    LaunchOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Stays bound to the option's own text while the helper below moves the index on, so
        // messages name the option and not its value.
        const std::string& option = args[i];
        // Takes the next argument and steps the index past it, so the loop does not read the value
        // as an option. The argument is taken as it stands, even if it begins with a dash.
        const auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = option + ": needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (option == "--help" || option == "-h") {
            options.help = true;
        } else if (option == "--headless") {
            options.headless = true;
        } else if (option == "--offline") {
            options.offline = true;
        } else if (option == "--test-canvas") {
            options.testCanvas = true;
        } else if (option == "--frames") {
            if (!value(text)) {
                return std::nullopt;
            }
            // Zero is accepted here; negative counts and text such as "10x" are not.
            if (!ParseLong(text, options.frames) || options.frames < 0) {
                error = "--frames: '" + text + "' is not a whole number of frames";
                return std::nullopt;
            }
        } else if (option == "--data-dir") {
            if (!value(text)) {
                return std::nullopt;
            }
            if (text.empty()) {
                error = "--data-dir: empty folder name";
                return std::nullopt;
            }
            options.dataDir = text;
        } else if (option == "--fixed-dt") {
            if (!value(text)) {
                return std::nullopt;
            }
            double ms = 0;
            // Zero is excluded because a frame has to advance time, and 1000 is still allowed. A
            // fraction such as 16.667 is fine.
            if (!ParseDouble(text, ms) || ms <= 0 || ms > 1000) {
                error = "--fixed-dt: '" + text + "' is not a frame length in milliseconds (0 to 1000)";
                return std::nullopt;
            }
            options.fixedDtMs = ms;
        } else if (option == "--safe-area") {
            if (!value(text)) {
                return std::nullopt;
            }
            const auto comma = text.find(',');
            double top = 0;
            double bottom = 0;
            // The order matters: the pieces are cut only once a comma is known to be there.
            // "120,80" gives top 120 and bottom 80. "60,40,10" fails, as "40,10" is not one
            // number. "1000,920" fails too, because together they use up the full height of 1920
            // and leave no usable area.
            if (comma == std::string::npos || !ParseDouble(text.substr(0, comma), top) ||
                !ParseDouble(text.substr(comma + 1), bottom) || top < 0 || bottom < 0 ||
                top + bottom >= 1920) {
                error = "--safe-area: '" + text + "' is not TOP,BOTTOM in pixels";
                return std::nullopt;
            }
            options.safeAreaTop = static_cast<float>(top);
            options.safeAreaBottom = static_cast<float>(bottom);
        } else if (option == "--seed") {
            if (!value(text)) {
                return std::nullopt;
            }
            uint64_t seed = 0;
            // Parsed as unsigned, so the full 64-bit range is available; "-1" is refused and does
            // not wrap to a huge seed. The option is set only after the check, so it never holds a
            // half-read number.
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
            if (ec != std::errc() || end != text.data() + text.size()) {
                error = "--seed: '" + text + "' is not a whole number from 0";
                return std::nullopt;
            }
            options.seed = seed;
        } else if (option == "--server") {
            if (!value(text)) {
                return std::nullopt;
            }
            // Only the beginning is checked, in lower case; the rest of the address is kept as
            // given.
            if (!text.starts_with("http://") && !text.starts_with("https://")) {
                error = "--server: '" + text + "' is not an http:// or https:// address";
                return std::nullopt;
            }
            options.serverUrl = text;
        } else if (option == "--tutorial") {
            if (!value(text)) {
                return std::nullopt;
            }
            // A new tutorial kind has to be added here, in the message and in the usage text.
            if (text != "legacy" && text != "second") {
                error = "--tutorial: '" + text + "' is not one of legacy, second";
                return std::nullopt;
            }
            options.tutorial = text;
        } else if (option == "--open-url") {
            if (!value(text)) {
                return std::nullopt;
            }
            // Kept as given, without a check of its form.
            options.openUrl = text;
        } else if (option == "--script") {
            if (!value(text)) {
                return std::nullopt;
            }
            options.script = text;
        } else if (option == "--screenshot") {
            if (!value(text)) {
                return std::nullopt;
            }
            options.screenshot = text;
        } else if (option == "--log-level") {
            if (!value(text)) {
                return std::nullopt;
            }
            // The names "info" and "debug" are accepted as other words for "log", the least strict
            // level; the message and the usage text list only the three main names.
            if (text == "log" || text == "info" || text == "debug") {
                options.logLevel = Engine::LogType::Log;
            } else if (text == "warning") {
                options.logLevel = Engine::LogType::Warning;
            } else if (text == "error") {
                options.logLevel = Engine::LogType::Error;
            } else {
                error = "--log-level: '" + text + "' is not one of log, warning, error";
                return std::nullopt;
            }
        } else {
            // Stray words without dashes end here too, so a misspelt option stops the launch
            // instead of being ignored.
            error = "unknown option '" + option + "'";
            return std::nullopt;
        }
    }
    return options;
}

std::string LaunchOptions::Usage() {
    // One string made of adjacent literals, each ending its own line. It is not derived from
    // Parse, so an option added or changed there has to be edited here as well.
    return "Usage: quillmoor [options]\n"
           "  --headless             no window; still renders offscreen when a screenshot is asked\n"
           "  --frames N             quit after N frames\n"
           "  --data-dir DIR         persistent data folder (default $XDG_DATA_HOME/quillmoor)\n"
           "  --fixed-dt MS          every frame advances MS milliseconds, without sleeping\n"
           "  --safe-area TOP,BOTTOM simulate a notch and a home bar of that many pixels\n"
           "  --seed N               seed of every random choice (default: from the clock)\n"
           "  --offline              report no network\n"
           "  --server URL           talk to a game server over HTTP instead of the embedded one\n"
           "  --tutorial KIND        first-time tutorial to play: legacy (default) or second\n"
           "  --open-url URL         launch as the link URL of the game's own scheme would\n"
           "  --script FILE          drive the session from a script (docs/automation.md)\n"
           "  --screenshot FILE.png  write the last frame as a PNG at exit\n"
           "  --log-level LEVEL      least level written to the log: log, warning or error\n"
           "  --test-canvas          show the UI test canvas instead of the game\n"
           "  --help                 list the options\n";
}

const LaunchOptions& LaunchOptions::Current() {
    // Returns a reference to the shared value, so a later SetCurrent shows through references
    // taken earlier.
    return CurrentSlot();
}

void LaunchOptions::SetCurrent(LaunchOptions options) {
    // Replaces the whole value; options missing from the new one fall back to what it holds and
    // are not merged with the old. There is no lock, so this belongs before other threads read the
    // options.
    CurrentSlot() = std::move(options);
}

}  // namespace Platform::Automation
