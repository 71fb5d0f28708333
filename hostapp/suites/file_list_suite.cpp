#include "hostapp/suites/file_list_suite.h"

#include "brindel/host_suites.h"

#include <QDesktopServices>
#include <QUrl>

namespace brhost {
namespace {

UrlOpener& opener() {
    static UrlOpener o;
    return o;
}

bool openWithDesktop(const std::string& url) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

BrErr browseUrl(const char* url) {
    if (!url) return BR_ERR_BAD_PARAMETER;
    // The text comes from the plug-in: only addresses a browser or mail
    // program handles, never local files or programs.
    const QUrl parsed(QString::fromUtf8(url), QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    if (!parsed.isValid() || (scheme != "http" && scheme != "https" && scheme != "mailto"))
        return BR_ERR_BAD_PARAMETER;
    return opener()(parsed.toString(QUrl::FullyEncoded).toStdString()) ? BR_NO_ERR : BR_ERR_CANT;
}

constexpr BrFileListSuite kFileListSuite = {
    .browseUrl = browseUrl,
};

} // namespace

void registerFileListSuite(SuiteRegistry& registry, UrlOpener open) {
    opener() = open ? std::move(open) : UrlOpener(openWithDesktop);
    registry.add(BR_FILE_LIST_SUITE, BR_FILE_LIST_SUITE_VERSION, &kFileListSuite);
}

} // namespace brhost
