/*
 * Settles where a file dialog opens and which name it offers. A last path takes precedence over
 * the last used folder, and when its folder fails the writable test the choice goes straight to
 * documents, then home.
 */
#include "forms/dialog_folder.h"

#include "calc/platform/folder_access.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace norvat {

QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The empty test comes first because QDir takes an empty path as the current directory, which
    // exists.
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

bool folderIsWritable(const QString& folder) {
    return !folder.isEmpty() && isWritableFolder(QFileInfo(folder).filesystemFilePath());
}

QString dialogStartFolder(const QString& lastUsedFolder) {
    return folderIsWritable(lastUsedFolder) ? lastUsedFolder : documentsFolder();
}

void startFileDialog(QFileDialog* dialog, const QString& lastUsedFolder, const QString& lastPath) {
    const QString folder =
        dialogStartFolder(lastPath.isEmpty() ? lastUsedFolder : QFileInfo(lastPath).absolutePath());
    dialog->setDirectory(folder);
    if (!lastPath.isEmpty())
        dialog->selectFile(QDir(folder).filePath(QFileInfo(lastPath).fileName()));
}

} // namespace norvat
