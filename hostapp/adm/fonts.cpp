#include "hostapp/adm/fonts.h"

#include "brindel/adm_types.h"

#include <QApplication>

namespace brhost::adm {

QFont fontFor(int32_t code) {
    QFont font = QApplication::font();
    // The templates are laid out for a narrow 8-point dialog font; a
    // condensed face keeps their labels inside their items. Where it is not
    // installed Qt falls back to the application font.
    font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), font.family()});
    font.setPixelSize(code == BR_ADM_FONT_PALETTE ? 10 : 11);
    font.setBold(code == BR_ADM_FONT_BOLD_DIALOG);
    return font;
}

} // namespace brhost::adm
