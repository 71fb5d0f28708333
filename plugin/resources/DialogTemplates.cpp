/*
 * Maps a dialog id to one of the three templates through a switch; any other id answers null.
 */
#include "resources/DialogTemplates.h"

#include "resources/ResourceIds.h"

namespace resources {

const BrDialogTemplate* FindDialogTemplate(int32_t id) {
    switch (id) {
    case kPickerDialogId: return &PickerDialog();
    case kLibrariesDialogId: return &LibrariesDialog();
    case kAboutDialogId: return &AboutDialog();
    default: return nullptr;
    }
}

} // namespace resources
