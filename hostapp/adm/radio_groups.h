// Radio buttons that follow one another in a dialog's template form one
// group, as on every desktop: the group is one Tab stop (its selected
// button, or its first when none is selected) and the arrow keys move the
// selection within it.
#pragma once

namespace brhost::adm {

class AdmDialog;
class ItemWidget;

// Makes the selected button of each group its group's only Tab stop.
void refreshRadioTabStops(AdmDialog* dialog);
// Moves from the radio button by step (+1 next, -1 previous) within its
// group, wrapping round and passing over hidden and disabled buttons: the
// button reached takes the focus and is clicked, as a user's click would.
void moveRadioChoice(ItemWidget* from, int step);

} // namespace brhost::adm
