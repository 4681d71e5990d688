/*
 * Defines the two shared results and the public pointers to them; callers compare the pointers, so
 * each must keep its own instance.
 */
#include "Quillmoor/Teams/UI/TeamsConfirmationPopupUIResult.h"

namespace Tarnwick::Quillmoor::Teams {

// As a friend of the result class, this struct can use its private constructor.
struct TeamsConfirmationPopupUIResultInstances {
    static const TeamsConfirmationPopupUIResult ok;
    static const TeamsConfirmationPopupUIResult cancel;
};
const TeamsConfirmationPopupUIResult TeamsConfirmationPopupUIResultInstances::ok;
const TeamsConfirmationPopupUIResult TeamsConfirmationPopupUIResultInstances::cancel;
const TeamsConfirmationPopupUIResult* const TeamsConfirmationPopupUIResult::OK =
    &TeamsConfirmationPopupUIResultInstances::ok;
const TeamsConfirmationPopupUIResult* const TeamsConfirmationPopupUIResult::CANCEL =
    &TeamsConfirmationPopupUIResultInstances::cancel;

}  // namespace Tarnwick::Quillmoor::Teams
