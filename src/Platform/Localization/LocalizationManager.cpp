/*
 * Answers translation requests from one process-wide state: the table sources, the chosen language
 * code, the parameter managers and the live texts. Sources are asked in the order they were added
 * and the first with a non-empty text wins; parameter markers in that text are then filled in,
 * from the given object first and the managers after. Adding or removing a source settles the
 * language again without notifying anyone. Choosing a language refreshes the texts first and
 * raises the change event afterwards.
 */
#include "Platform/Localization/LocalizationManager.h"

#include <algorithm>

#include "Platform/Engine/Files.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Localization/ILocalizationParamsManager.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"

namespace Platform::Localization {
namespace {

// Sources are shared, but managers and texts are plain pointers that this state does not own, so
// each must be taken out before its object is destroyed.
struct State {
    std::vector<std::shared_ptr<LanguageSource>> sources;
    std::vector<ILocalizationParamsManager*> managers;
    std::vector<Localize*> texts;
    std::string languageCode;
    Event<> languageChanged;
    bool highlight = false;
};

// Created on first use, so it is ready even for calls made during static initialization.
State& S() {
    static State state;
    return state;
}

// The first source that has the code decides. The pointer leads into that source's language list,
// so it must not be kept across an import or a change of sources.
const LanguageData* FindLanguage(std::string_view code) {
    for (const auto& source : S().sources) {
        const int index = source->LanguageIndexByCode(code);
        if (index >= 0) {
            return &source->Languages()[static_cast<std::size_t>(index)];
        }
    }
    return nullptr;
}

// Cuts at the first dash or underscore: "pt-BR" gives "pt", and a code without either is returned
// whole.
std::string BaseCode(const std::string& code) {
    const auto dash = code.find_first_of("-_");
    return dash == std::string::npos ? code : code.substr(0, dash);
}

// Picks a language once the tables have one and none is chosen (or the chosen one is gone).
void ResolveLanguage() {
    State& state = S();
    // A current language that some source still has is kept, even when it is disabled.
    if (!state.languageCode.empty() && FindLanguage(state.languageCode) != nullptr) {
        return;
    }
    const std::string remembered = Engine::PlayerPrefs::GetString(LocalizationManager::kLanguagePrefsKey);
    // The remembered code is only read here. An automatic choice is not written back, so the
    // stored preference survives while no table offers that language.
    if (!remembered.empty() && FindLanguage(remembered) != nullptr) {
        state.languageCode = remembered;
        return;
    }
    const LanguageData* fallback = nullptr;
    for (const auto& source : state.sources) {
        for (const LanguageData& language : source->Languages()) {
            if (language.enabled) {
                state.languageCode = language.code;
                return;
            }
            // Keeps the first language of all, used only when every one is disabled.
            if (fallback == nullptr) {
                fallback = &language;
            }
        }
    }
    // Without any languages the code becomes empty, which lets the next added source settle it.
    state.languageCode = fallback != nullptr ? fallback->code : std::string();
}

// A source that has the term but no text in this language does not end the search; the next one is
// asked.
std::optional<std::string> Lookup(std::string_view term, std::string_view code) {
    for (const auto& source : S().sources) {
        if (auto text = source->GetTranslation(term, code)) {
            return text;
        }
    }
    return std::nullopt;
}

// Holders on the given object come before the registered managers, so an object can override a
// shared value. Nothing is returned only when none of them knows the name.
std::optional<std::string> ParameterValue(std::string_view name, const Engine::GameObject* root) {
    if (root != nullptr) {
        for (LocalizationParamsManager* holder : root->GetComponents<LocalizationParamsManager>()) {
            if (auto value = holder->GetParameterValue(name)) {
                // The value of a localized parameter is itself a term: "Items/Sword" is replaced
                // by its text in the current language, or kept as it is when there is none.
                // Markers inside that text are not expanded.
                if (holder->IsParameterLocalized(name)) {
                    if (auto translated = Lookup(*value, S().languageCode)) {
                        return translated;
                    }
                }
                return value;
            }
        }
    }
    // A snapshot: a manager may (un)register others while it answers.
    const std::vector<ILocalizationParamsManager*> managers = S().managers;
    for (ILocalizationParamsManager* manager : managers) {
        if (auto value = manager->GetParameterValue(name)) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace

// Ignores null and does not add the same source twice, though the language is settled either way,
// as a known source may have gained languages. Live texts are not refreshed; a caller that needs
// this must call LocalizeAll.
void LocalizationManager::AddSource(std::shared_ptr<LanguageSource> source) {
    if (!source) {
        return;
    }
    auto& sources = S().sources;
    if (std::find(sources.begin(), sources.end(), source) == sources.end()) {
        sources.push_back(std::move(source));
    }
    ResolveLanguage();
}

// May switch the current language if no remaining source has it, without refreshing texts or
// raising the change event.
bool LocalizationManager::RemoveSource(const std::shared_ptr<LanguageSource>& source) {
    auto& sources = S().sources;
    const auto found = std::find(sources.begin(), sources.end(), source);
    if (found == sources.end()) {
        return false;
    }
    sources.erase(found);
    ResolveLanguage();
    return true;
}

const std::vector<std::shared_ptr<LanguageSource>>& LocalizationManager::Sources() {
    return S().sources;
}

// Reads into a fresh source that is added only on success, so a bad file leaves the registered
// tables as they were. Importing the same file again adds a second source behind the first, which
// still answers first.
ImportResult LocalizationManager::ImportStreamingAssetsTable(std::string_view fileName) {
    ImportResult result;
    const Engine::FileReadResult file = Engine::Files::ReadStreamingAsset(fileName);
    if (!file) {
        result.error = "The table " + std::string(fileName) + " cannot be read: " + file.error;
        return result;
    }
    auto source = std::make_shared<LanguageSource>();
    result = source->ImportCsv(file.text, {}, UpdateMode::Replace, ',');
    if (!result) {
        result.error = std::string(fileName) + ": " + result.error;
        return result;
    }
    AddSource(std::move(source));
    // Needed because adding a source does not update the texts already shown.
    LocalizeAll();
    return result;
}

std::optional<std::string> LocalizationManager::GetTranslation(
    std::string_view term, bool applyParameters, const Engine::GameObject* localParametersRoot) {
    std::optional<std::string> text = Lookup(term, S().languageCode);
    // Works on the copy returned by the lookup, so the stored text keeps its markers for the next
    // call.
    if (text && applyParameters) {
        ApplyLocalizationParams(*text, localParametersRoot);
    }
    return text;
}

// Markers are left in the text, and the current language plays no part.
std::optional<std::string> LocalizationManager::GetTranslationIn(std::string_view term,
                                                                 std::string_view languageCode) {
    return Lookup(term, languageCode);
}

bool LocalizationManager::HasTerm(std::string_view term) {
    const auto& sources = S().sources;
    return std::any_of(sources.begin(), sources.end(),
                       [&](const auto& source) { return source->HasTerm(term); });
}

// Derived from the code on each call; empty when no source has the current language.
std::string LocalizationManager::CurrentLanguage() {
    const LanguageData* language = FindLanguage(S().languageCode);
    return language != nullptr ? language->name : std::string();
}

std::string LocalizationManager::CurrentLanguageCode() {
    return S().languageCode;
}

// Only translates the name into a code; the first source with exactly that name decides, and the
// rest is done by the code variant.
bool LocalizationManager::SetCurrentLanguage(std::string_view name) {
    for (const auto& source : S().sources) {
        const int index = source->LanguageIndexByName(name);
        if (index >= 0) {
            return SetCurrentLanguageCode(source->Languages()[static_cast<std::size_t>(index)].code);
        }
    }
    return false;
}

// Accepts a disabled language, as only its presence in a source is checked. Returns true without
// refreshing or raising the event when the code is already current.
bool LocalizationManager::SetCurrentLanguageCode(std::string_view code) {
    if (FindLanguage(code) == nullptr) {
        return false;
    }
    // Stored before the early return, so confirming a language that was picked automatically also
    // makes it the remembered one.
    Engine::PlayerPrefs::SetString(kLanguagePrefsKey, code);
    if (S().languageCode == code) {
        return true;
    }
    // The order matters: texts look up the current code while they refresh, and listeners run when
    // the texts are already updated.
    S().languageCode = std::string(code);
    LocalizeAll();
    S().languageChanged.Invoke();
    return true;
}

bool LocalizationManager::HasLanguage(std::string_view code) {
    return FindLanguage(code) != nullptr;
}

Event<>& LocalizationManager::LanguageChanged() {
    return S().languageChanged;
}

// Duplicates are found by code, not by name, so a language in several sources appears once, under
// the name from the first.
std::vector<std::string> LocalizationManager::GetAllLanguages(bool skipDisabled) {
    std::vector<std::string> names;
    std::vector<std::string> codes;
    for (const auto& source : S().sources) {
        for (const LanguageData& language : source->Languages()) {
            if ((skipDisabled && !IsLanguageEnabled(language.code)) ||
                std::find(codes.begin(), codes.end(), language.code) != codes.end()) {
                continue;
            }
            codes.push_back(language.code);
            names.push_back(language.name);
        }
    }
    return names;
}

// Without regions, "pt-BR" and "pt-PT" yield a single "pt". Such a shortened code need not exist
// in any source, and codes are matched exactly when a language is set.
std::vector<std::string> LocalizationManager::GetAllLanguagesCode(bool allowRegions, bool skipDisabled) {
    std::vector<std::string> codes;
    for (const auto& source : S().sources) {
        for (const LanguageData& language : source->Languages()) {
            // Checked with the full code, before the region is cut off.
            if (skipDisabled && !IsLanguageEnabled(language.code)) {
                continue;
            }
            std::string code = allowRegions ? language.code : BaseCode(language.code);
            if (std::find(codes.begin(), codes.end(), code) == codes.end()) {
                codes.push_back(std::move(code));
            }
        }
    }
    return codes;
}

bool LocalizationManager::IsLanguageEnabled(std::string_view code) {
    // The first source that has the language decides, as it does for lookups.
    const LanguageData* language = FindLanguage(code);
    return language != nullptr && language->enabled;
}

// Applies to every source, so the setting still holds when the first one with this language is
// removed. Sources without it are unaffected, and the current language does not change.
void LocalizationManager::SetLanguageEnabled(std::string_view code, bool enabled) {
    for (const auto& source : S().sources) {
        source->SetLanguageEnabled(code, enabled);
    }
}

// False for null and for a manager already present. Managers are asked in the order they were
// added, so an earlier one hides later ones that know the same name.
bool LocalizationManager::AddParamManager(ILocalizationParamsManager* manager) {
    auto& managers = S().managers;
    if (manager == nullptr || std::find(managers.begin(), managers.end(), manager) != managers.end()) {
        return false;
    }
    managers.push_back(manager);
    return true;
}

bool LocalizationManager::RemoveParamManager(ILocalizationParamsManager* manager) {
    auto& managers = S().managers;
    const auto found = std::find(managers.begin(), managers.end(), manager);
    if (found == managers.end()) {
        return false;
    }
    managers.erase(found);
    return true;
}

bool LocalizationManager::HasParamManager(const ILocalizationParamsManager* manager) {
    const auto& managers = S().managers;
    return std::find(managers.begin(), managers.end(), manager) != managers.end();
}

// Copies the text piece by piece and swaps each marker for its value. In "Hi {[NAME]}" the marker
// opens at 3 and closes at 9, so the name is the 4 characters from 5 and the scan resumes at 11.
void LocalizationManager::ApplyLocalizationParams(std::string& text,
                                                  const Engine::GameObject* localParametersRoot) {
    std::string result;
    std::size_t from = 0;
    while (true) {
        const std::size_t open = text.find("{[", from);
        const std::size_t close = open == std::string::npos ? std::string::npos : text.find("]}", open + 2);
        // An opening without a closing ends the scan, and the rest of the text is kept literally.
        if (close == std::string::npos) {
            break;
        }
        // A view into the text being scanned, which is why output goes to a separate string and
        // the text is replaced only after the loop.
        const std::string_view name(text.data() + open + 2, close - open - 2);
        result.append(text, from, open - from);
        if (auto value = ParameterValue(name, localParametersRoot)) {
            result += *value;  // values are inserted as they are, never scanned again
        } else {
            // An unknown name keeps its whole marker, which makes it visible in the result.
            result.append(text, open, close + 2 - open);
        }
        from = close + 2;
    }
    // Every marker moves the position past 0, so 0 means none was found and the text can stay
    // untouched.
    if (from == 0) {
        return;
    }
    result.append(text, from, std::string::npos);
    text = std::move(result);
}

void LocalizationManager::LocalizeAll(bool force) {
    // Copied because an update may register or unregister texts, which would invalidate iteration
    // over the live list. Texts that register during the run are not visited.
    const std::vector<Localize*> texts = S().texts;
    for (Localize* text : texts) {
        // One text's update may disable another.
        const auto& live = S().texts;
        if (std::find(live.begin(), live.end(), text) != live.end()) {
            text->OnLocalize(force);
        }
    }
}

bool LocalizationManager::HighlightLocalizedStrings() {
    return S().highlight;
}

// Only stores the flag; showing the change on live texts takes a separate refresh.
void LocalizationManager::SetHighlightLocalizedStrings(bool value) {
    S().highlight = value;
}

int LocalizationManager::LiveTextCount() {
    return static_cast<int>(S().texts.size());
}

// Forgets texts and managers without telling them, so they must register again. The remembered
// language stays in the preferences and is picked up when a source that has it is added.
void LocalizationManager::Reset() {
    State& state = S();
    state.sources.clear();
    state.managers.clear();
    state.texts.clear();
    state.languageCode.clear();
    state.languageChanged.Clear();
    state.highlight = false;
}

// Registering twice has no effect, so a text is updated once per refresh, in order of
// registration.
void LocalizationManager::Register(Localize* localize) {
    auto& texts = S().texts;
    if (std::find(texts.begin(), texts.end(), localize) == texts.end()) {
        texts.push_back(localize);
    }
}

// Does nothing for a text that is not registered.
void LocalizationManager::Unregister(Localize* localize) {
    std::erase(S().texts, localize);
}

}  // namespace Platform::Localization
