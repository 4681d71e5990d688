/*
 * Supplies the term table's text by returning the file loader's own task; nothing is kept between
 * calls.
 */
#include "Quillmoor/Localization/StreamingAssetsCSVProvider.h"

#include "Quillmoor/Utilities/StreamingAssetsUtility.h"

namespace Tarnwick::Quillmoor::Localization {

Platform::Async::Task<std::string> StreamingAssetsCSVProvider::GetCSV() {
    return Utilities::StreamingAssetsUtility::LoadTextFileAsync(FileName);
}

}  // namespace Tarnwick::Quillmoor::Localization
