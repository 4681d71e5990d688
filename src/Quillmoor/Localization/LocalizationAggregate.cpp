/*
 * Builds the term keys under which game texts are stored, reads the language list from the table's
 * header, and looks up translations. The key builders only join strings and do not check that a
 * term exists. The language list goes through GetCSV, GetDefinionLine and the CSV parser in turn,
 * while translations come from the LocalizationManager instead of that file.
 */
#include "Quillmoor/Localization/LocalizationAggregate.h"

#include <exception>

#include "Common/Logging/TWDebug.h"
#include "Platform/Localization/CsvReader.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Quillmoor/Gameplay/Data/IItemData.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/TaskLocalizationAttribute.h"
#include "Quillmoor/Localization/StreamingAssetsCSVProvider.h"
#include "Quillmoor/Utilities/StreamingAssetsUtility.h"

namespace Tarnwick::Quillmoor::Localization {

namespace {

// Columns before the languages: key, type, description.
constexpr std::size_t LeadingColumns = 3;

// Adds no separators; the callers supply each slash.
std::string Join(std::initializer_list<std::string_view> parts) {
    std::string key;
    for (const std::string_view part : parts) {
        key += part;
    }
    return key;
}

}  // namespace

// Type "Tool", id "Tool3" and subId "Name" give "Items/Tool/Tool3/Name". A null item gives an
// empty key.
std::string LocalizationAggregate::GetItemDataId(const Gameplay::Data::IItemData* item,
                                                 std::string_view subId) {
    if (item == nullptr) {
        return {};
    }
    return Join({"Items/", item->Type(), "/", item->ID(), "/", subId});
}

std::string LocalizationAggregate::GetItemNameTID(const Gameplay::Data::ItemData* item) {
    return GetItemDataId(item, ItemName);
}

std::string LocalizationAggregate::GetItemChainId(std::string_view id) {
    return Join({"Items/", id, "/ChainName"});
}

std::string LocalizationAggregate::GetItemChainDescriptionTerm(std::string_view typeId) {
    return Join({"Items/", typeId, "/Description"});
}

std::string LocalizationAggregate::GetItemInfoId(std::string_view subId) {
    return Join({"InfoTexts/ItemInfos/", subId});
}

std::string LocalizationAggregate::GetTaskDataId(const Gameplay::Tasks::TaskData* task,
                                                 std::string_view subId) {
    if (task == nullptr) {
        return {};
    }
    // For the title, request and thanks, the first attribute settles the answer: if it has no such
    // term, the result is empty rather than the built key. Tasks without attributes, and other
    // sub-ids, fall through to the key below.
    for (const auto& attribute : task->GetTaskLocalizationAttribute()) {
        if (subId == TaskTitle) {
            return attribute->GetTitle().GetOrElse({});
        }
        if (subId == TaskRequest) {
            return attribute->GetRequest().GetOrElse({});
        }
        if (subId == TaskThanks) {
            return attribute->GetThanks().GetOrElse({});
        }
    }
    return Join({"Tasks/", task->Type(), "/", task->GetId(), "/", subId});
}

std::string LocalizationAggregate::GetShopCategory(std::string_view id) {
    return Join({"Popups/Shop/Categories/", id});
}

std::string LocalizationAggregate::GetShopItemId(std::string_view name) {
    return Join({"Popups/Shop/Items/", name});
}

// Reads the file again on each call, so callers that need the text often should keep it. A failed
// read is logged and becomes none instead of an exception.
Tarnwick::Common::Option<std::string> LocalizationAggregate::GetCSV() {
    try {
        return Tarnwick::Common::Option<std::string>(
            Utilities::StreamingAssetsUtility::LoadTextFile(StreamingAssetsCSVProvider::FileName));
    } catch (const std::exception& error) {
        TWDebug::LogException(error);
        return {};
    }
}

std::string LocalizationAggregate::GetDefinionLine() {
    const std::string csv = GetCSV().GetOrElse({});
    // Without a line break find returns npos and substr yields the whole text; a failed read
    // yields an empty line.
    return csv.substr(0, csv.find('\n'));
}

std::vector<std::string> LocalizationAggregate::GetLocalizedLanguages() {
    std::string line = GetDefinionLine();
    // A table saved with Windows line ends keeps its carriage return in the line.
    if (!line.empty() && line.back() == '\r') {
        // Left in, the carriage return could end up as part of the last language's name.
        line.pop_back();
    }
    const Platform::Localization::CsvParseResult header = Platform::Localization::CsvReader::Parse(line);
    // The size check also keeps the iterator offset below within the row. A header of
    // "Key,Type,Desc,English,German" has five columns and yields the last two; one with just three
    // yields no languages.
    if (!header || header.rows.empty() || header.rows.front().size() <= LeadingColumns) {
        return {};
    }
    const std::vector<std::string>& columns = header.rows.front();
    return {columns.begin() + static_cast<std::ptrdiff_t>(LeadingColumns), columns.end()};
}

// A missing term gives an empty string, so callers cannot tell it from a term whose text is empty.
std::string LocalizationAggregate::GetLocalizedStringById(std::string_view term) const {
    return Platform::Localization::LocalizationManager::GetTranslation(term).value_or(std::string());
}

}  // namespace Tarnwick::Quillmoor::Localization
