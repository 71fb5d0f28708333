/*
 * Builds the host side of a plug-in call and fills the parameter blocks the plug-in is handed.
 * open sets things up in a fixed order: the colour engine (installed globally), the plug-in
 * module, the document image, the settings store and registry, the suites with the basic suite
 * tied to the block accounting, and last the document window given to the dialog manager. A
 * failure before the window returns null with a one-line message in *error. The destructor clears
 * the global registrations. pickerParams and aboutParams build the blocks passed to call, and
 * leakReport reads what the plug-in left allocated afterwards.
 */
#include "hostapp/app/host_session.h"

#include "hostapp/app/dialog_manager.h"
#include "hostapp/app/document_window.h"
#include "hostapp/app/install_folder.h"
#include "hostapp/suites/action_descriptor_suite.h"
#include "hostapp/suites/basic_suite.h"
#include "hostapp/suites/descriptor_registry_suite.h"
#include "hostapp/suites/file_list_suite.h"
#include "hostapp/suites/platform_suite.h"
#include "hostapp/suites/property_suite.h"

#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace brhost {
namespace {

// --fail-display-pixels: a display-pixels routine that fails every call, as a
// host short of memory for the conversion would.
BrErr refusingDisplayPixels(const BrPixelMap*, const BrRect*, int32_t, int32_t, BrDeviceContext) {
    // Every argument is ignored, so each display request the plug-in makes fails with the
    // no-memory error.
    return BR_ERR_NO_MEMORY;
}

// Test hook: BRINDEL_STORE_TEST_CRASH=before-rename makes the process die
// where a crash between writing and renaming the settings would kill it.
void armCrashHook(DescriptorStore& store) {
    const char* where = std::getenv("BRINDEL_STORE_TEST_CRASH");
    // Only the exact value before-rename arms the hook; unset or any other value leaves the store
    // alone.
    if (!where || std::string(where) != "before-rename") return;
    store.setFaultHook([](SaveStep step) {
        // _Exit ends the process at once with status 70, running no destructors or atexit
        // handlers, so the settings are left as an abrupt death at that step would leave them.
        if (step == SaveStep::Rename) std::_Exit(70);
        return StepFault::None;
    });
}

// With a display an empty opener is returned; headless, a URL is only printed on stderr and
// reported as opened, so no browser is started.
UrlOpener urlOpener(bool headless) {
    if (!headless) return {};
    return [](const std::string& url) {
        std::fprintf(stderr, "brindel-host: open in the browser: %s\n", url.c_str());
        return true;
    };
}

} // namespace

std::unique_ptr<HostSession> HostSession::open(const HostOptions& options, std::string* error) {
    std::unique_ptr<HostSession> s(new HostSession);

    std::string why;
    s->colour_ = ColourEngine::open(options.cmykProfile, &why);
    if (!s->colour_) {
        *error = why + " (choose a CMYK output profile with --cmyk-profile FILE)";
        return nullptr;
    }
    // Installed before the plug-in loads; if a later step returns null, dropping s runs the
    // destructor, which uninstalls it again.
    installColourEngine(s->colour_.get());

    s->plugin_ = loadPlugin(options.plugin, error);
    if (!s->plugin_) return nullptr;

    QImage image;
    QString title = "Untitled-1";
    // Without --image the built-in picture is shown as Untitled-1; with it the window takes the
    // file's name, so /tmp/a.png is titled a.png.
    if (options.image) {
        image = readDocumentImage(QString::fromStdString(options.image->string()), &why);
        if (image.isNull()) {
            *error = "cannot show the image " + options.image->string() + ": " + why;
            return nullptr;
        }
        title = QFileInfo(QString::fromStdString(options.image->string())).fileName();
    } else {
        image = builtInPicture();
    }

    HostConfig config = hostConfig(options);
    config.installFolder = options.installFolder ? *options.installFolder : defaultInstallFolder();

    // The registry is given a pointer to the store; store_ is declared before descriptors_, so the
    // registry is destroyed first.
    s->store_ = std::make_unique<DescriptorStore>(DescriptorStore::defaultFile());
    armCrashHook(*s->store_);
    s->descriptors_ = std::make_unique<DescriptorRegistry>(s->store_.get());

    registerPropertySuite(s->suites_, config.version);
    registerFileListSuite(s->suites_, urlOpener(config.headless));
    registerActionDescriptorSuite(s->suites_);
    registerDescriptorRegistrySuite(s->suites_, *s->descriptors_);
    registerPlatformSuite(s->suites_, config, dialogManagerWindowServices());
    registerDialogManager(s->suites_);
    // The basic suite is tied to blocks_, so the refusal set next and leakReport both see the
    // plug-in's allocations.
    s->basicSuite_ = installBasicSuite(s->suites_, s->blocks_);
    s->refuseBlock(options.failAllocation);
    s->failDisplayPixels_ = options.failDisplayPixels;

    s->document_ = createDocumentWindow(image, title);
    s->document_->show();
    // The destructor empties this list before the window itself is destroyed.
    setDialogManagerDocumentWindows({s->document_.get()});
    return s;
}

HostSession::~HostSession() {
    setDialogManagerDocumentWindows({});
    dialogManagerDisplayPixels(nullptr);
    installColourEngine(nullptr);
}

// result starts at 0 and keeps it if the entry never writes it; the data slot goes by address so a
// value the plug-in stores there lasts across calls.
int16_t HostSession::call(int16_t selector, void* params) {
    int16_t result = 0;
    plugin_->entry(selector, params, &plugin_->dataSlot, &result);
    return result;
}

BrPickerParams HostSession::pickerParams(const HostColour& colour) {
    BrPickerParams p{};
    p.hostSignature = BR_HOST_SIGNATURE;
    p.displayPixels =
        failDisplayPixels_ ? refusingDisplayPixels : dialogManagerDisplayPixels(colour_.get());
    p.colourServices = colourServices;
    p.sourceSpace = colour.space;
    // Both spaces start as the given colour's; pick reads resultSpace and colour back after the
    // call.
    p.resultSpace = colour.space;
    for (int i = 0; i < 4; ++i) p.colour[i] = colour.components[i];
    p.basicSuite = basicSuite_;
    p.pluginRef = toPluginRef(plugin_.get());
    return p;
}

BrAboutParams HostSession::aboutParams() {
    BrAboutParams p{};
    p.basicSuite = basicSuite_;
    p.pluginRef = toPluginRef(plugin_.get());
    return p;
}

std::string HostSession::leakReport() const {
    // Each kind adds a line only when its count is nonzero, so a clean run gives an empty string.
    std::string report;
    if (blocks_.liveBlocks() != 0)
        report += "brindel-host: leak: " + std::to_string(blocks_.liveBlocks()) + " block(s), " +
                  std::to_string(blocks_.liveBytes()) + " bytes, not freed by the plug-in\n";
    if (liveDescriptors() != 0)
        report += "brindel-host: leak: " + std::to_string(liveDescriptors()) +
                  " descriptor(s) not freed by the plug-in\n";
    return report;
}

} // namespace brhost
