/*
 * Loads the picture shared module on first use and calls its two PNG renderers, collecting the
 * bytes they produce into the caller's string. Module keeps the dlopen handle in a static, and
 * Symbol resolves each entry point through that handle by name. A failed load is not remembered,
 * so the next call tries dlopen again. Each renderer clears the output, hands the module Append
 * with the string as its context, and copies the module's message into error when the module
 * answers nonzero.
 */
#include "PictureModule.h"

#include "pictures/PictureApi.h"

#include <algorithm>
#include <dlfcn.h>
#include <filesystem>
#include <vector>

namespace brindel {

namespace {

constexpr const char* kModuleName = "brindel-pictures.so";

void* Module(std::string* error) {
    static void* module = nullptr;
    static std::string failure;
    if (module) return module;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Beside brindel in the build tree; in lib/brindel/ once installed.
    std::filesystem::path found = exe.parent_path() / kModuleName;
    const auto installed = exe.parent_path().parent_path() / "lib" / "brindel" / kModuleName;
    // The build-tree copy wins; the installed path is used only when that copy is missing and the
    // installed one exists, otherwise the error names the build-tree path.
    if (!std::filesystem::exists(found, ec) && std::filesystem::exists(installed, ec))
        found = installed;
    const std::string path = found.string();
    // RTLD_NOW resolves all of the module's symbols at load time, so a broken dependency fails
    // here rather than at the first call.
    module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* why = ::dlerror();
        *error = "pictures need " + path + " (" + (why ? why : "cannot be loaded") + ")";
    }
    return module;
}

template <typename Proc> Proc Symbol(const char* name, std::string* error) {
    void* module = Module(error);
    if (!module) return nullptr;
    auto proc = reinterpret_cast<Proc>(::dlsym(module, name));
    if (!proc) *error = std::string("the picture module lacks ") + name;
    return proc;
}

void Append(void* context, const uint8_t* data, size_t size) {
    static_cast<std::string*>(context)->append(reinterpret_cast<const char*>(data), size);
}

} // namespace

bool RenderSwatchSheet(const SwatchList& list, std::string* png, std::string* error) {
    const auto proc = Symbol<BrindelSwatchSheetPngProc>(BRINDEL_SWATCH_SHEET_PNG, error);
    if (!proc) return false;
    std::vector<BrindelSheetColour> colours;
    colours.reserve(list.swatches.size());
    for (const Swatch& s : list.swatches)
        colours.push_back({static_cast<uint8_t>(ColorByte(s.rgb, 0)),
                           static_cast<uint8_t>(ColorByte(s.rgb, 1)),
                           static_cast<uint8_t>(ColorByte(s.rgb, 2)), s.name.c_str()});
    char why[256] = {};
    png->clear();
    if (proc(list.title.c_str(), std::clamp(list.columns, 1, 16), colours.data(), colours.size(),
             &Append, png, why, sizeof why) != 0) {
        *error = why;
        return false;
    }
    return true;
}

bool RenderAtlas(int hue, std::string* png, std::string* error) {
    const auto proc = Symbol<BrindelAtlasPngProc>(BRINDEL_ATLAS_PNG, error);
    if (!proc) return false;
    char why[256] = {};
    png->clear();
    if (proc(hue, &Append, png, why, sizeof why) != 0) {
        *error = why;
        return false;
    }
    return true;
}

} // namespace brindel
