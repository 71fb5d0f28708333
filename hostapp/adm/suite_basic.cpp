// ADM Basic Suite: strings, alerts, the cursor, number text, the save dialog.
#include "hostapp/adm/adm_suites.h"
#include "hostapp/adm/host_modals.h"
#include "hostapp/adm/number_text.h"
#include "hostapp/adm/plugin_cursor.h"
#include "hostapp/adm/plugin_resources.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QMessageBox>

namespace brhost::adm {
namespace {

void getIndexString(BrPluginRef plugin, int32_t id, int32_t index, char* buffer,
                    int32_t maxLength) {
    copyOut(findIndexedString(plugin, id, index).value_or(std::string()), buffer, maxLength);
}

void alert(const char* text) {
    if (!qApp) return;
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
                    QString::fromUtf8(text ? text : ""), QMessageBox::Ok);
    execHostModal(box);
}

int32_t getPendingError(int32_t* error, int32_t* detail) {
    // The host never leaves an error pending between calls.
    if (error) *error = 0;
    if (detail) *detail = 0;
    return 0;
}

void setCursor(BrPluginRef plugin, int32_t resourceId) {
    if (!qApp) return;
    if (auto cursor = findCursor(plugin, resourceId)) showPluginCursor(*cursor, resourceId);
}

BrBool textToNumber(const char* text, double* value) { return parseNumber(text, value); }

void numberToText(double value, int32_t precision, int32_t units, char* buffer, int32_t maxLength) {
    copyOut(formatNumber(value, precision, units), buffer, maxLength);
}

// Names a file's type from its name alone. The default reads the start of
// every file listed to guess its type, which never returns for a device or
// a pipe (a folder such as /proc would freeze the dialog).
class NameOnlyIconProvider : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override {
        if (info.isDir()) return QStringLiteral("Folder");
        return info.suffix().isEmpty() ? QStringLiteral("File") : info.suffix().toUpper() + " File";
    }
};

// "Description|*.ext" -> ("Description (*.ext)", ".ext").
std::pair<QString, QString> splitFilter(const char* filter) {
    const QString text = QString::fromUtf8(filter ? filter : "");
    const qsizetype bar = text.indexOf('|');
    if (bar < 0) return {text, QString()};
    const QString description = text.left(bar);
    const QString pattern = text.mid(bar + 1).trimmed();
    QString extension;
    if (pattern.startsWith("*.") && !pattern.contains(';') && pattern.size() > 2)
        extension = pattern.mid(1);
    return {QString("%1 (%2)").arg(description, pattern), extension};
}

BrBool standardSaveDialog(const char* prompt, const char* filter, const char* startFolder,
                          const char* suggestedName, char* path, int32_t maxLength) {
    if (!qApp || !path || maxLength <= 0) return false;
    const auto [nameFilter, extension] = splitFilter(filter);
    NameOnlyIconProvider icons; // outlives the dialog that uses it
    QFileDialog dialog(nullptr, QString::fromUtf8(prompt ? prompt : ""));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!nameFilter.isEmpty()) dialog.setNameFilter(nameFilter);
    if (!extension.isEmpty()) dialog.setDefaultSuffix(extension.mid(1));
    if (startFolder && *startFolder) dialog.setDirectory(QString::fromUtf8(startFolder));
    if (suggestedName && *suggestedName) dialog.selectFile(QString::fromUtf8(suggestedName));
    if (execHostModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    QString chosen = dialog.selectedFiles().first();
    if (!extension.isEmpty() && !chosen.endsWith(extension, Qt::CaseInsensitive))
        chosen += extension;
    const std::string utf8 = chosen.toStdString();
    // A path cut short would name another file. The user did choose one, so
    // this is no cancel: the answer is an empty path, which names no file.
    if (utf8.size() + 1 > size_t(maxLength)) {
        path[0] = '\0';
        return true;
    }
    copyOut(utf8, path, maxLength);
    return true;
}

const BrADMBasicSuite kSuite = {
    .getIndexString = getIndexString,
    .alert = alert,
    .getPendingError = getPendingError,
    .setCursor = setCursor,
    .textToNumber = textToNumber,
    .numberToText = numberToText,
    .standardSaveDialog = standardSaveDialog,
};

} // namespace

const BrADMBasicSuite* basicSuite() { return &kSuite; }

} // namespace brhost::adm
