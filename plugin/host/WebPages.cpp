/*
 * Opens one of the maker's web pages: it reads the page's address from a string resource and hands
 * it to the host's browser service.
 */
#include "host/WebPages.h"

#include "brindel/host_suites.h"
#include "host/AdmSuiteTable.h"
#include "host/GlobalSuites.h"
#include "host/HostKind.h"
#include "resources/ResourceIds.h"

namespace host {

void OpenWebPage(BrPluginRef plugin, int32_t page) {
    if (CurrentHostKind() == HostKind::ElementsEditor) return;
    char address[1024] = {};
    adm::Basic().getIndexString(plugin, resources::kWebPageStrings + page, 0, address,
                                sizeof address);
    // Forces termination in case the host filled the whole buffer.
    address[sizeof address - 1] = '\0';
    if (address[0] == '\0') return;
    const BrFileListSuite& files = FileListSuite().Get<BrFileListSuite>();
    if (files.browseUrl != nullptr) files.browseUrl(address);
}

} // namespace host
