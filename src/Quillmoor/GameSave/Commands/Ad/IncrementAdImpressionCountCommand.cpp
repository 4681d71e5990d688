/*
 * Reads the advert impression count from the save and writes it back one higher each time it runs.
 */
#include "Quillmoor/GameSave/Commands/Ad/IncrementAdImpressionCountCommand.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Ads {

void IncrementAdImpressionCountCommand::Execute(::Tarnwick::Quillmoor::GameSave::AdSave& save) {
    save.SetImpressionCount(save.ImpressionCount() + 1);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Ads
