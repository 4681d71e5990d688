#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Event.h"
#include "Platform/Localization/LanguageSource.h"

namespace Platform::Engine {
class GameObject;
}

namespace Platform::Localization {

class ILocalizationParamsManager;
class Localize;

// The game's translations: term tables (sources, asked in the order they were added), the current
// language, named text parameters and the live localised texts. Main thread only.
//
// The current language is remembered in the preference kLanguagePrefsKey whenever it is set. Until one
// is set, a source that arrives picks the remembered one when the tables have it, else the first enabled
// language.
class LocalizationManager {
public:
    LocalizationManager() = delete;

    static constexpr std::string_view kLanguagePrefsKey = "Localization.LanguageCode";
    static constexpr std::string_view kTableFileName = "localization.csv";

    static void AddSource(std::shared_ptr<LanguageSource> source);
    static bool RemoveSource(const std::shared_ptr<LanguageSource>& source);
    [[nodiscard]] static const std::vector<std::shared_ptr<LanguageSource>>& Sources();
    // Reads the table from the streaming assets into a new source ("replace"), adds it and localises the
    // live texts again. On failure nothing is added and the reason is returned.
    static ImportResult ImportStreamingAssetsTable(std::string_view fileName = kTableFileName);

    // The translation in the current language; absent for a missing term or an untranslated text. With
    // `applyParameters` the parameters are filled in (the local ones from `localParametersRoot`).
    [[nodiscard]] static std::optional<std::string> GetTranslation(
        std::string_view term, bool applyParameters = false,
        const Engine::GameObject* localParametersRoot = nullptr);
    // The translation in the language with exactly this code.
    [[nodiscard]] static std::optional<std::string> GetTranslationIn(std::string_view term,
                                                                     std::string_view languageCode);
    [[nodiscard]] static bool HasTerm(std::string_view term);

    // Empty while no source has a language.
    [[nodiscard]] static std::string CurrentLanguage();
    [[nodiscard]] static std::string CurrentLanguageCode();
    // False (and nothing changes) when no source has that language. A change is remembered, localises
    // every live text and raises LanguageChanged.
    static bool SetCurrentLanguage(std::string_view name);
    static bool SetCurrentLanguageCode(std::string_view code);
    [[nodiscard]] static bool HasLanguage(std::string_view code);
    [[nodiscard]] static Event<>& LanguageChanged();

    // Languages of all sources, first seen first, without duplicates.
    [[nodiscard]] static std::vector<std::string> GetAllLanguages(bool skipDisabled = true);
    // With `allowRegions` false, "pt-BR" and "pt-PT" both count as "pt".
    [[nodiscard]] static std::vector<std::string> GetAllLanguagesCode(bool allowRegions = true,
                                                                      bool skipDisabled = true);
    [[nodiscard]] static bool IsLanguageEnabled(std::string_view code);
    static void SetLanguageEnabled(std::string_view code, bool enabled);

    // Registered parameter managers are asked in registration order. Adding one that is there already
    // does nothing and returns false. A manager must be removed before it is destroyed.
    static bool AddParamManager(ILocalizationParamsManager* manager);
    static bool RemoveParamManager(ILocalizationParamsManager* manager);
    [[nodiscard]] static bool HasParamManager(const ILocalizationParamsManager* manager);
    // Replaces each "{[NAME]}" whose value is known: first from the parameter holders on
    // `localParametersRoot`, then from the registered managers. Unknown ones stay as they are.
    static void ApplyLocalizationParams(std::string& text,
                                        const Engine::GameObject* localParametersRoot = nullptr);

    // Localises every live (enabled) Localize again; `force` redoes those whose term and language did not
    // change too.
    static void LocalizeAll(bool force = false);
    [[nodiscard]] static int LiveTextCount();

    // While on, every text localised from then on is marked, so a tester sees which texts come from the
    // tables and which are written in code. Localise again (forced) to mark the texts on screen.
    [[nodiscard]] static bool HighlightLocalizedStrings();
    static void SetHighlightLocalizedStrings(bool value);
    // The mark put around a localised text while highlighting.
    static constexpr std::string_view kHighlightOpen = "<color=#FF00FF>";
    static constexpr std::string_view kHighlightClose = "</color>";

    // Forgets sources, managers, texts' registrations and the current language (not the preference).
    static void Reset();

private:
    friend class Localize;
    static void Register(Localize* localize);
    static void Unregister(Localize* localize);
};

}  // namespace Platform::Localization
