/*
 * Holds the command-line help as one raw string. It covers the two commands, the five ways to give
 * the starting colour, the output forms, the host settings, the headless and testing switches, and
 * the exit codes 0 to 4.
 */
#include "hostapp/app/host_options.h"

namespace brhost {

// The text is the only description of these options in this code. When an option or exit code
// changes, this string must be changed with it, since nothing derives it from the parser.
std::string usageText() {
    // Some rules stated here are enforced elsewhere in this code. startAutomation refuses
    // --offscreen without --script or --screenshot, and it also refuses --script together with
    // --screenshot, which this text only hints at by calling --screenshot a step for runs without
    // a script. Under --screenshot, the built script saves the picture and then ends with Cancel,
    // so such a run exits with code 1. The "run I:" line fields correspond to openFileCount for
    // files and residentKilobytes for rss-kb, both of which print -1 when /proc cannot be read.
    return R"(brindel-host pick [OPTIONS]
brindel-host about [OPTIONS]

Load the Brindel colour-picker plug-in, playing the image editor's part, and
show its picker (pick) or its About box (about).

Starting colour (one of; default black):
  --rgb R,G,B       0..255 each
  --hsb H,S,B       hue 0..360 degrees, saturation and brightness 0..100 %
  --cmyk C,M,Y,K    0..100 % ink each
  --lab L,a,b       L 0..100, a and b -128..127
  --hex RRGGBB      sRGB in hexadecimal, '#' optional

Output:
  On OK, pick prints the returned colour in the plug-in's result space, in
  the units above, and as sRGB hex, e.g. "rgb 255,128,0 #FF8000". Nothing is
  printed on Cancel.
  --format F        print the colour as scripts for other colour choosers
                    expect: hex gives #ff8000 (as kdialog --getcolor), rgb
                    gives rgb(255,128,0) (as zenity --color-selection), css a
                    CSS colour in the result space (rgb, hwb, lab or
                    device-cmyk), json the same as --json
  --json            print one JSON object instead, also on Cancel: outcome
                    ("ok", "cancelled", "failed"), result (the plug-in's
                    result code), space, components, host (the four raw 16-bit
                    components) and hex

Host:
  --plugin PATH     the plug-in module (default: Brindel.so beside brindel-host)
  --elements        emulate the elements editor (PhotoshopElementsEditor.exe,
                    version 4.0) instead of the full editor (Photoshop.exe, 9.0)
  --host-version V  the version the host reports, MAJOR[.MINOR[.FIX]]
  --cmyk-profile F  the ICC output profile for CMYK (default: Ghostscript's
                    default_cmyk.icc); a missing profile stops the host
  --install-folder D
                    the editor's install folder the plug-in looks up; colour
                    books are read from D/Presets/Color Books/ (default: the
                    build's host-install/ with the sample books, or share/brindel/
                    of the installed programs)
  --image FILE      the picture in the document window (default: a built-in
                    colour chart), for the eyedropper
  Settings are kept in $XDG_CONFIG_HOME/brindel/ (default ~/.config/brindel/).

Headless and testing:
  --offscreen       run without a display (needs --script or --screenshot)
  --script FILE     drive the plug-in's windows from a script (its steps:
                    brindel-host steps)
  --screenshot FILE save the plug-in's first window as PNG, then cancel it
  --fail-alloc N    refuse the N-th memory block the plug-in asks for
  --fail-display-pixels
                    answer every call of the display-pixels routine with an
                    error, drawing nothing
  --fail-alloc-from N
                    call the plug-in again and again in this process,
                    refusing the N-th block of the first call, the (N+1)-th
                    block of the next, and so on, until a call asks for
                    fewer blocks than the one to refuse (it ran untouched);
                    each call starts from the settings the first one found
  --repeat N        call the plug-in N times in this process, each with the
                    same colour and script (with --fail-alloc-from: at most
                    N calls)
  --report-leaks    report blocks and descriptors the plug-in never freed
                    (always on in debug builds)
  With --repeat or --fail-alloc-from, each call ends with one line on
  standard output, "run I: exit=E blocks=B refused=R live-blocks=L
  descriptors=D files=F timers=T rss-kb=K": the call's exit code, the
  blocks it asked for and the one refused (0: none), then what the process
  holds afterwards (live blocks and descriptors of the plug-in, open files,
  running timers, resident memory). The host exits with the last call's code.

Exit codes:
  0  the picker ended with OK (about: the box was closed)
  1  the picker was cancelled
  2  bad command line
  3  the host could not run the plug-in (module refused, no display, missing
     profile or image, script failed)
  4  the plug-in answered a non-zero result code (printed on stderr)
)";
}

} // namespace brhost
