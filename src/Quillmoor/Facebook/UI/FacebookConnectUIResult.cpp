/*
 * Defines the two answer objects; callers compare their addresses, so each must exist exactly
 * once.
 */
#include "Quillmoor/Facebook/UI/FacebookConnectUIResult.h"

namespace Tarnwick::Quillmoor::Facebook::UI {

const FacebookConnectUIResult FacebookConnectUIResult::Connect;
const FacebookConnectUIResult FacebookConnectUIResult::Close;

}  // namespace Tarnwick::Quillmoor::Facebook::UI
