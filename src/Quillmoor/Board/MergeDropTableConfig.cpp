#include "Quillmoor/Board/MergeDropTableConfig.h"

#include "Platform/Json/ClassContract.h"
#include "Platform/Json/JsonSerializer.h"
#include "Platform/Json/JsonValue.h"
#include "Quillmoor/Board/ConfigTableReader.h"

namespace Tarnwick::Quillmoor::Board {

namespace {

// The one member of the global data row the board reads.
struct GlobalDataDropTable {
    MergeDropTableConfig MergeDropTable;

    static const Platform::Json::ClassContract<GlobalDataDropTable>& JsonContract() {
        static const auto contract = Platform::Json::ClassContract<GlobalDataDropTable>().Field(
            "MergeDropTable", &GlobalDataDropTable::MergeDropTable);
        return contract;
    }
};

}  // namespace

const Platform::Json::ClassContract<DropTableElement>& DropTableElement::JsonContract() {
    using D = DropTableElement;
    static const auto contract = Platform::Json::ClassContract<D>()
                                     .Field("DropChance", &D::DropChance)
                                     .Field("MinPlayerLevel", &D::MinPlayerLevel)
                                     .Field("MinItemLevel", &D::MinItemLevel)
                                     .Field("InBubble", &D::InBubble)
                                     .Field("DuplicateItem", &D::DuplicateItem)
                                     .Field("Item", &D::Item);
    return contract;
}

const Platform::Json::ClassContract<MergeDropTableConfig>& MergeDropTableConfig::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<MergeDropTableConfig>().Field("Drops", &MergeDropTableConfig::Drops);
    return contract;
}

MergeDropTableConfig MergeDropTableConfig::FromDocument(const std::string& document) {
    const auto rows = ConfigTableReader::TryReadList<GlobalDataDropTable>(document, "GlobalData");
    MergeDropTableConfig table;
    rows.MatchSome([&table](const std::vector<GlobalDataDropTable>& list) {
        if (!list.empty()) {
            table = list.front().MergeDropTable;
        }
    });
    return table;
}

}  // namespace Tarnwick::Quillmoor::Board
