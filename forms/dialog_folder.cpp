#include "forms/dialog_folder.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace norvat {

QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

bool folderIsWritable(const QString& folder) {
    const QByteArray name = QFile::encodeName(folder);
    struct stat info {};
    return !folder.isEmpty() && stat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           access(name.constData(), W_OK | X_OK) == 0;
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
