/*
 * Checks an input against an ordered list of pattern rules and returns the error of the first that
 * matches. Validate passes each usable pattern to Search, which takes the compiled form from a
 * cache shared by the whole process and runs it under a step limit. Bad patterns and exhausted
 * limits are logged and count as not matching, so neither stops the rules after them.
 */
#include "Quillmoor/Config/RegexValidationConfigExtensions.h"

// Must come before the include: it makes the unsuffixed PCRE2 names mean the 8-bit functions,
// which suit std::string.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "Common/Logging/TWDebug.h"
#include "Quillmoor/Config/ILocalizedWithParamsConfigAttribute.h"
#include "Quillmoor/Config/IRegexValidationConfig.h"

namespace Tarnwick::Quillmoor::Config {

namespace {

enum class MatchOutcome { Match, NoMatch, InvalidPattern };

struct MatchDataDeleter {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};
struct MatchContextDeleter {
    void operator()(pcre2_match_context* context) const { pcre2_match_context_free(context); }
};

std::string ErrorText(int code) {
    PCRE2_UCHAR buffer[256];
    // Negative for a code PCRE2 does not know or a text that does not fit; the bare number is used
    // then.
    if (pcre2_get_error_message(code, buffer, sizeof(buffer)) < 0) {
        return "error " + std::to_string(code);
    }
    return reinterpret_cast<const char*>(buffer);
}

// Patterns come with the configuration and are checked against every name typed: each is compiled once,
// and one that does not compile is reported once and remembered as such.
std::shared_ptr<const pcre2_code> Compiled(const std::string& pattern) {
    static std::mutex mutex;
    static std::unordered_map<std::string, std::shared_ptr<const pcre2_code>> compiled;
    // Held through the compilation too, so two threads asking for the same new pattern cannot both
    // compile it or log its error twice.
    const std::lock_guard lock(mutex);
    if (const auto found = compiled.find(pattern); found != compiled.end()) {
        return found->second;
    }
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    // Invalid UTF-8 in the input then simply cannot match, instead of failing the search.
    std::shared_ptr<const pcre2_code> code(
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                      PCRE2_UTF | PCRE2_MATCH_INVALID_UTF, &errorCode, &errorOffset, nullptr),
        [](const pcre2_code* done) { pcre2_code_free(const_cast<pcre2_code*>(done)); });
    // The pointer's deleter also runs for a null result, which pcre2_code_free ignores.
    if (!code) {
        TWDebug::LogError("The validation pattern \"" + pattern + "\" is not valid at offset " +
                          std::to_string(errorOffset) + ": " + ErrorText(errorCode) +
                          "; the rule is skipped.");
    }
    // Null is stored as well: the next lookup finds the entry and returns null without compiling
    // or logging again.
    compiled.emplace(pattern, code);
    return code;
}

MatchOutcome Search(const std::string& pattern, std::string_view input) {
    const auto code = Compiled(pattern);
    if (!code) {
        return MatchOutcome::InvalidPattern;
    }
    // Match data is written during a search, so every call makes its own, while the compiled code
    // is only read and can be shared.
    const std::unique_ptr<pcre2_match_data, MatchDataDeleter> data(
        pcre2_match_data_create_from_pattern(code.get(), nullptr));
    const std::unique_ptr<pcre2_match_context, MatchContextDeleter> context(
        pcre2_match_context_create(nullptr));
    // Steps and backtracking depth are bounded separately, here by the same number.
    pcre2_set_match_limit(context.get(), RegexValidationConfigExtensions::MatchLimit);
    pcre2_set_depth_limit(context.get(), RegexValidationConfigExtensions::MatchLimit);
    const int result = pcre2_match(code.get(), reinterpret_cast<PCRE2_SPTR>(input.data()), input.size(), 0, 0,
                                   data.get(), context.get());
    // A match returns a count of captured groups, not just 1, and zero is a match as well;
    // failures, plain "no match" among them, are negative.
    if (result >= 0) {
        return MatchOutcome::Match;
    }
    if (result == PCRE2_ERROR_MATCHLIMIT || result == PCRE2_ERROR_DEPTHLIMIT ||
        result == PCRE2_ERROR_HEAPLIMIT) {
        TWDebug::LogWarning("The validation pattern \"" + pattern +
                            "\" gave up on its input (match limit); counted as no match.");
    }
    return MatchOutcome::NoMatch;
}

}  // namespace

Tarnwick::Common::Option<std::shared_ptr<const ILocalizedWithParamsConfigAttribute>>
RegexValidationConfigExtensions::Validate(const std::vector<const IRegexValidationConfig*>& rules,
                                          std::string_view input) {
    for (const IRegexValidationConfig* rule : rules) {
        if (rule == nullptr) {
            continue;
        }
        const auto pattern = rule->Regex();
        if (!pattern.HasValue()) {
            continue;
        }
        const MatchOutcome outcome =
            pattern.Match([&](const std::string& text) { return Search(text, input); },
                          [] { return MatchOutcome::NoMatch; });
        // The first match ends the search even if its rule has no error, so a rule without one can
        // exempt input from the rules below it.
        if (outcome == MatchOutcome::Match) {
            return rule->LocalizedError();
        }
    }
    return {};
}

}  // namespace Tarnwick::Quillmoor::Config
