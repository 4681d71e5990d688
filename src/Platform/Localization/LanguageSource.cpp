/*
 * Fills and queries a table whose texts are matched to languages by position: a term's text at
 * index i belongs to the language at index i, so new languages are appended and the terms widened
 * to match. An import checks the whole header before it changes anything, maps each imported
 * column to a position here, then turns each line into a term. The term map and the key order list
 * hold the same keys, which is why terms are added through one method and cleared together.
 */
#include "Platform/Localization/LanguageSource.h"

#include <algorithm>

#include "Platform/Localization/CsvReader.h"

namespace Platform::Localization {
namespace {

// Strips spaces and tabs only. The result is a view into the argument, so it must not outlive that
// text.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Splits a header cell into name, code and enabled flag: "$German [de]" gives German, de,
// disabled. A cell of only "[fr]" uses the code as its name, and "French []" leaves the code
// empty, which the import refuses.
LanguageData ParseLanguageHeader(std::string_view cell) {
    LanguageData language;
    cell = Trim(cell);
    if (cell.starts_with('$')) {
        language.enabled = false;
        cell = Trim(cell.substr(1));
    }
    // The last bracket is taken, so a name may itself contain an earlier one.
    const auto open = cell.rfind('[');
    if (open != std::string_view::npos && cell.ends_with(']')) {
        language.name = std::string(Trim(cell.substr(0, open)));
        language.code = std::string(Trim(cell.substr(open + 1, cell.size() - open - 2)));
    } else {
        language.name = std::string(cell);
        language.code = std::string(cell);
    }
    if (language.name.empty()) {
        language.name = language.code;
    }
    return language;
}

// A row without cells counts as blank as well.
bool IsBlank(const std::vector<std::string>& row) {
    return std::all_of(row.begin(), row.end(), [](const std::string& cell) { return Trim(cell).empty(); });
}

}  // namespace

ImportResult LanguageSource::ImportCsv(std::string_view text, std::string_view category, UpdateMode mode,
                                       char separator) {
    ImportResult result;
    CsvParseResult parsed = CsvReader::Parse(text, separator);
    if (!parsed) {
        result.error = parsed.error;
        return result;
    }
    auto& rows = parsed.rows;
    const auto header = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return !IsBlank(row); });
    if (header == rows.end()) {
        result.error = "The table has no header line";
        return result;
    }
    if (header->size() < 3) {
        result.error = "The header line needs the key, type and description columns";
        return result;
    }
    // The languages are collected apart from the table, so a nameless column can still end the
    // import with the source unchanged.
    std::vector<LanguageData> imported;
    for (std::size_t column = 3; column < header->size(); ++column) {
        LanguageData language = ParseLanguageHeader((*header)[column]);
        if (language.code.empty()) {
            result.error = "Language column " + std::to_string(column + 1) + " has no name";
            return result;
        }
        imported.push_back(std::move(language));
    }

    // Must come after the last check that can fail and before the merge, which would otherwise
    // keep the old languages.
    if (mode == UpdateMode::Replace) {
        Clear();
    }
    // Entry i is the position here of imported column i: with en and fr present, a header of fr
    // and de gives 1 and 2.
    const std::vector<int> columns = MergeLanguages(imported);
    for (auto row = header + 1; row != rows.end(); ++row) {
        if (row->empty() || Trim((*row)[0]).empty()) {
            continue;
        }
        std::string key = std::string(Trim((*row)[0]));
        if (!category.empty()) {
            key = std::string(category) + "/" + key;
        }
        // Asked anew for each line, so a key repeated in the text counts as existing the second
        // time. In AddNewOnly mode its first line therefore stays.
        const bool exists = HasTerm(key);
        if (mode == UpdateMode::AddNewOnly && exists) {
            continue;
        }
        TermData term;
        // Starting from the stored term keeps its texts in languages this table does not have; the
        // columns it does have are overwritten, even by empty cells.
        if (exists && mode == UpdateMode::Merge) {
            term = terms_.at(key);
        }
        term.term = key;
        term.type = row->size() > 1 ? (*row)[1] : std::string();
        term.description = row->size() > 2 ? (*row)[2] : std::string();
        term.languages.resize(languages_.size());
        for (std::size_t i = 0; i < columns.size(); ++i) {
            // Skips the key, type and description columns. A short line leaves its remaining
            // languages empty, which lookups treat as missing.
            const std::size_t cell = i + 3;
            term.languages[static_cast<std::size_t>(columns[i])] =
                cell < row->size() ? (*row)[cell] : std::string();
        }
        AddTerm(std::move(term));
    }
    result.ok = true;
    return result;
}

// Matches languages by code and never moves an existing one, since that would shift the texts of
// every stored term. A code listed twice in the header maps both columns to one position, where
// the later cell wins.
std::vector<int> LanguageSource::MergeLanguages(const std::vector<LanguageData>& imported) {
    std::vector<int> columns;
    for (const LanguageData& language : imported) {
        int index = LanguageIndexByCode(language.code);
        if (index < 0) {
            languages_.push_back(language);
            index = static_cast<int>(languages_.size()) - 1;
        } else {
            // Takes over the imported name and enabled flag, also in the modes that keep existing
            // terms.
            languages_[static_cast<std::size_t>(index)] = language;
        }
        columns.push_back(index);
    }
    // Gives stored terms an empty text for each language just appended.
    for (auto& [key, term] : terms_) {
        term.languages.resize(languages_.size());
    }
    return columns;
}

int LanguageSource::LanguageIndexByCode(std::string_view code) const {
    for (std::size_t i = 0; i < languages_.size(); ++i) {
        if (languages_[i].code == code) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int LanguageSource::LanguageIndexByName(std::string_view name) const {
    for (std::size_t i = 0; i < languages_.size(); ++i) {
        if (languages_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool LanguageSource::SetLanguageEnabled(std::string_view code, bool enabled) {
    const int index = LanguageIndexByCode(code);
    if (index < 0) {
        return false;
    }
    languages_[static_cast<std::size_t>(index)].enabled = enabled;
    return true;
}

// True even for a term that has no text in any language.
bool LanguageSource::HasTerm(std::string_view term) const {
    return GetTerm(term) != nullptr;
}

// The pointer stays valid while other terms are added, but not past Clear; adding the same key
// again changes the term it points to.
const TermData* LanguageSource::GetTerm(std::string_view term) const {
    const auto found = terms_.find(std::string(term));
    return found == terms_.end() ? nullptr : &found->second;
}

std::optional<std::string> LanguageSource::GetTranslation(std::string_view term,
                                                          std::string_view languageCode) const {
    const TermData* data = GetTerm(term);
    const int index = LanguageIndexByCode(languageCode);
    if (data == nullptr || index < 0 || static_cast<std::size_t>(index) >= data->languages.size()) {
        return std::nullopt;
    }
    const std::string& text = data->languages[static_cast<std::size_t>(index)];
    // An empty text is reported as absent, so that a caller can go on to another source.
    if (text.empty()) {
        return std::nullopt;
    }
    return text;
}

void LanguageSource::AddTerm(TermData term) {
    // Only widens: texts beyond the known languages are kept.
    term.languages.resize(std::max(term.languages.size(), languages_.size()));
    const auto found = terms_.find(term.term);
    if (found == terms_.end()) {
        // Only new keys are appended, so replacing a term keeps its place and the list stays free
        // of duplicates.
        order_.push_back(term.term);
        // Copied first, because the term that holds the key is moved into the map in the same
        // call.
        std::string key = term.term;
        terms_.emplace(std::move(key), std::move(term));
    } else {
        found->second = std::move(term);
    }
}

void LanguageSource::Clear() {
    languages_.clear();
    terms_.clear();
    order_.clear();
}

}  // namespace Platform::Localization
