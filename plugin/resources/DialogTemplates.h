// The module's three dialog templates.
#ifndef BRINDEL_RESOURCES_DIALOGTEMPLATES_H
#define BRINDEL_RESOURCES_DIALOGTEMPLATES_H

#include "brindel/resources.h"

namespace resources {

const BrDialogTemplate& PickerDialog();
const BrDialogTemplate& LibrariesDialog();
const BrDialogTemplate& AboutDialog();

// The template of that id, or null.
const BrDialogTemplate* FindDialogTemplate(int32_t id);

} // namespace resources

#endif
