// Typed field texts are outside input: every kind's reader, the Munsell hue
// reader and the hexadecimal reader must accept any bytes, and what they
// store must lie in the kind's stored range. The same text also goes through
// a number field of every kind on the fake host, as the user would commit
// it, in integer and in float mode.
#include "FakeHost.h"
#include "host/HostKind.h"
#include "host/HostMemory.h"

#include "colour/FieldKind.h"
#include "colour/HexText.h"
#include "colour/MunsellNotation.h"
#include "ui/Dialog_Runner.h"
#include "ui/QbEditText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

int32_t HighestStored(int32_t kind) { return kind == 1 ? 360 : 255; }

// One window with a field per mode, made once.
struct Fields {
    Fields() {
        fake::Reset();
        host::SetCurrentBasicSuite(fake::BasicSuite());
        host::SetCurrentHostKind(HostKind::FullEditor);
        window = new Dialog_Runner(reinterpret_cast<BrPluginRef>(&fake::host()));
        if (!window->Create(nullptr, "Fields", 16001)) std::abort();
        integer =
            new QbEditText(window, FieldKind::Unset, 1004, &stored, nullptr, nullptr, nullptr);
        real = new QbEditText(window, FieldKind::Unset, 1077, &setting, nullptr, nullptr, nullptr);
        dialog = fake::FindDialog("Fields");
    }
    Dialog_Runner* window;
    QbEditText* integer;
    QbEditText* real;
    fake::Dialog* dialog;
    int16_t stored = 0;
    float setting = 0;
};

void Commit(fake::Dialog& dialog, int32_t id, const std::string& text) {
    fake::Item& item = *dialog.Find(id);
    item.text = text;
    fake::Notify(item);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (int32_t kind = 0; kind <= 12; ++kind) {
        for (float maximum : {0.0f, kMunsellValueMaximum, kMunsellChromaMaximum}) {
            const TypedComponent typed = TextToStored(static_cast<FieldKind>(kind), text, maximum);
            if (typed.stored < 0 || typed.stored > HighestStored(kind)) std::abort();
        }
        const float f = TextToFloat(static_cast<FieldKind>(kind), text);
        if (!(f >= 0.5f && f <= 5.0f)) std::abort();
    }
    const int32_t degrees = MunsellHueTextToDegrees(text);
    if (degrees < 0 || degrees > 359) std::abort();
    if (const auto rgb = ReadHexText(text); rgb && *rgb > 0xFFFFFFu) std::abort();

    static Fields fields;
    const std::string typed(text);
    for (int32_t kind = 0; kind <= 12; ++kind) {
        fields.integer->SetKind(kind);
        fields.integer->SetFloatRange(0, kind == 8 ? kMunsellValueMaximum : 0);
        fields.stored = 77;
        Commit(*fields.dialog, 1004, typed);
        if (fields.stored < 0 || fields.stored > HighestStored(kind)) std::abort();

        fields.real->SetKind(kind);
        if (kind != 9 && kind != 10) fields.real->SetFloatRange(0, 100);
        const float low = fields.real->Minimum(), high = fields.real->Maximum();
        // A text that is no number keeps the setting, so it starts in range.
        fields.setting = low;
        Commit(*fields.dialog, 1077, typed);
        if (!(fields.setting >= low && fields.setting <= high)) std::abort();
    }
    return 0;
}
