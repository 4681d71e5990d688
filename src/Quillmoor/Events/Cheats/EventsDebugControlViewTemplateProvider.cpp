/*
 * Names the template through the view's own constant, so that lookup and registration cannot drift
 * apart.
 */
#include "Quillmoor/Events/Cheats/EventsDebugControlViewTemplateProvider.h"

#include "Quillmoor/Events/Cheats/EventsDebugControlView.h"

namespace Tarnwick::Quillmoor::Events {

std::string EventsDebugControlViewTemplateProvider::TemplatePath() const {
    return EventsDebugControlView::TemplatePath;
}

}  // namespace Tarnwick::Quillmoor::Events
