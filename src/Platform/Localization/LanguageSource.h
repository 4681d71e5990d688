#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Platform/Localization/LanguageData.h"
#include "Platform/Localization/TermData.h"
#include "Platform/Localization/UpdateMode.h"

namespace Platform::Localization {

// The outcome of a table import.
struct ImportResult {
    bool ok = false;
    std::string error;
    explicit operator bool() const { return ok; }
};

// A term table: languages (columns) and terms (rows).
//
// CSV layout: a header line whose first three columns are the term key, its type and a description, and
// whose further columns are one language each, written "Name [code]" ("English [en]"); a column of only a
// name uses the name as its code, and a leading '$' marks a disabled language. Every further line is one
// term. Blank lines and lines with an empty key are skipped. A term listed twice keeps its last line.
class LanguageSource {
public:
    LanguageSource() = default;

    // Imports CSV text. `category` (if any) prefixes every key ("Category/Key"). A text that cannot be
    // read leaves the source untouched.
    ImportResult ImportCsv(std::string_view text, std::string_view category = {},
                           UpdateMode mode = UpdateMode::Replace, char separator = ',');

    [[nodiscard]] const std::vector<LanguageData>& Languages() const { return languages_; }
    // -1 when the source has no such language. Codes are matched exactly, names too.
    [[nodiscard]] int LanguageIndexByCode(std::string_view code) const;
    [[nodiscard]] int LanguageIndexByName(std::string_view name) const;
    // False when the source has no such language.
    bool SetLanguageEnabled(std::string_view code, bool enabled);

    [[nodiscard]] bool HasTerm(std::string_view term) const;
    [[nodiscard]] const TermData* GetTerm(std::string_view term) const;
    // Keys in the order they were first added.
    [[nodiscard]] const std::vector<std::string>& Terms() const { return order_; }
    [[nodiscard]] std::size_t TermCount() const { return order_.size(); }
    // The text of `term` in the language of that code; absent when the term, the language or the text
    // is missing.
    [[nodiscard]] std::optional<std::string> GetTranslation(std::string_view term,
                                                            std::string_view languageCode) const;

    void AddTerm(TermData term);
    void Clear();

private:
    // Language columns of this source for each column of an imported header (merging languages).
    std::vector<int> MergeLanguages(const std::vector<LanguageData>& imported);

    std::vector<LanguageData> languages_;
    std::unordered_map<std::string, TermData> terms_;
    std::vector<std::string> order_;
};

}  // namespace Platform::Localization
