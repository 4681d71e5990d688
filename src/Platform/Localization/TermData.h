#pragma once

#include <string>
#include <vector>

namespace Platform::Localization {

// One term of a table: its key, its type ("Text", ...), a note for translators, and one text per
// language column (empty: not translated).
struct TermData {
    std::string term;
    std::string type;
    std::string description;
    std::vector<std::string> languages;
};

}  // namespace Platform::Localization
