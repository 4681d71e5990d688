/*
 * Reads the store page link through SocialLinks on each call, keeping no copy.
 */
#include "Quillmoor/Social/GameShareLinkFactory.h"

#include "Quillmoor/Social/SocialLinks.h"

namespace Tarnwick::Quillmoor::Social {

std::string GameShareLinkFactory::Create() const {
    return SocialLinks::Load().StorePageLink;
}

}  // namespace Tarnwick::Quillmoor::Social
