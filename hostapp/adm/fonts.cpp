#include "adm/fonts.h"

#include "brindel/adm_types.h"

#include <QApplication>

namespace brhost::adm {

QFont fontFor(int32_t code) {
    QFont font = QApplication::font();
    font.setPixelSize(code == BR_ADM_FONT_PALETTE ? 10 : 11);
    font.setBold(code == BR_ADM_FONT_BOLD_DIALOG);
    return font;
}

} // namespace brhost::adm
