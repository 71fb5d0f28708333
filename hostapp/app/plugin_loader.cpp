/*
 * Loads a picker module with dlopen and checks it before anything calls it. The exported resource
 * lookup must return a property list that parses, has the picker kind, and names an entry point
 * the module also exports. PluginHandle owns the partly built LoadedPlugin from the moment the
 * module opens, so any check that fails closes the module again when that local handle goes out of
 * scope. Each failure leaves a one-line reason that starts with the module's path, and
 * defaultPluginPath chooses where to look when no path is given.
 */
#include "hostapp/app/plugin_loader.h"

#include "hostapp/app/property_list.h"

#include <dlfcn.h>
#include <unistd.h>

namespace brhost {

// Runs whenever a PluginHandle lets go, including the local handle in loadPlugin after a failed
// check, so a module opened before a later refusal is still dlclosed.
void PluginModuleCloser::operator()(LoadedPlugin* plugin) const {
    if (!plugin) return;
    if (plugin->handle) ::dlclose(plugin->handle);
    delete plugin;
}

std::filesystem::path defaultPluginPath() {
    std::error_code ec;
    // /proc/self/exe names the running executable; if it cannot be read, the current directory is
    // used as the folder instead.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path folder = ec ? std::filesystem::path(".") : exe.parent_path();
    // Beside the executable in the build tree; in lib/brindel/ once installed.
    const std::filesystem::path installed = folder.parent_path() / "lib" / "brindel" / "Brindel.so";
    // The copy beside the executable wins when both exist. The installed copy is chosen only when
    // that folder has none, e.g. /usr/bin/brindel-host with no /usr/bin/Brindel.so gives
    // /usr/lib/brindel/Brindel.so. With neither present, the folder's path is returned so the load
    // error names it.
    if (!std::filesystem::exists(folder / "Brindel.so", ec) &&
        std::filesystem::exists(installed, ec))
        return installed;
    return folder / "Brindel.so";
}

PluginHandle loadPlugin(const std::filesystem::path& path, std::string* error) {
    const std::string where = path.string();
    // Every refusal writes through error, so callers must pass a non-null pointer. The empty
    // handle it returns replaces the local one, which then closes the module.
    auto fail = [&](const std::string& why) {
        *error = "cannot use the plug-in " + where + ": " + why;
        return PluginHandle();
    };

    // dlopen searches the library path for a bare name; a plug-in is always
    // named by its file.
    const std::string file = path.has_parent_path() ? where : "./" + where;
    // RTLD_NOW resolves every symbol at load, so unresolved dependencies fail here and not in the
    // middle of a call; RTLD_LOCAL keeps the module's symbols out of later lookups by other
    // modules.
    void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = ::dlerror();
        return fail(reason ? reason : "it cannot be loaded");
    }
    PluginHandle plugin(new LoadedPlugin);
    plugin->handle = handle;
    plugin->path = where;

    plugin->findResource =
        reinterpret_cast<BrFindResourceProc>(::dlsym(handle, BR_FIND_RESOURCE_NAME));
    if (!plugin->findResource)
        return fail("it exports no resource lookup (" BR_FIND_RESOURCE_NAME ")");

    uint32_t size = 0;
    // The lookup reports the resource's byte count in size, and the parse below treats that count
    // as the list's whole extent.
    const void* pipl = plugin->findResource(BR_RESOURCE_PIPL, BR_PIPL_ID, &size);
    if (!pipl) return fail("it has no property list");
    std::string why;
    auto properties = parsePropertyList({static_cast<const uint8_t*>(pipl), size_t(size)}, &why);
    if (!properties) return fail(why);
    if (!properties->kind) return fail("its property list gives no kind");
    if (*properties->kind != BR_PIPL_KIND_PICKER)
        return fail("its kind is '" + fourCharText(*properties->kind) +
                    "', not a colour picker ('8BCM')");
    if (properties->entryPoint.empty()) return fail("its property list names no entry point");
    // The entry symbol is looked up by the name the property list gives, not by a fixed name.
    plugin->entry =
        reinterpret_cast<BrPluginMainProc>(::dlsym(handle, properties->entryPoint.c_str()));
    if (!plugin->entry) return fail("its entry point " + properties->entryPoint + " is missing");
    plugin->name = properties->name;
    return plugin;
}

} // namespace brhost
