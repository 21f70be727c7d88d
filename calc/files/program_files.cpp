#include "calc/files/program_files.h"

#include "calc/files/settings_file.h"
#include "calc/files/utf8_path.h"
#include "calc/platform/folder_access.h"
#include "calc/program_version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace norvat {

namespace {
QString& directoryOverride() {
    static QString directory;
    return directory;
}

std::optional<bool>& writableOverride() {
    static std::optional<bool> writable;
    return writable;
}

// Whether the program's folder is the user's own to write: a copy unpacked by another user
// is theirs, even for root, who may write it. A missing folder is no installed copy:
// writing there fails and says so.
bool programDirectoryWritable() {
    if (writableOverride())
        return *writableOverride();
    const QFileInfo folder(programDirectory());
    if (!folder.isDir())
        return true;
    return isOwnWritableFolder(folder.filesystemAbsoluteFilePath());
}

SettingsLocation currentSettingsLocation() {
    const QString userCopy = userSettingsPath();
    const bool besideProgram = !isInstalledIn(programDirectory()) && programDirectoryWritable();
    return settingsLocation(programSettingsPath(), besideProgram, userCopy,
                            QFileInfo::exists(userCopy));
}

QString installedDataDirectoryOf(const QString& programFolder) {
    return QDir::cleanPath(programFolder + QStringLiteral("/../share/norvat"));
}
} // namespace

QString applicationTitle() {
    //: %1 is the release: the major and minor version.
    return QCoreApplication::translate("ApplicationTitle", "Norvat %1 - Kalkulator Zakat Gaji")
        .arg(QLatin1String(programRelease()));
}

QString programDirectory() {
    if (!directoryOverride().isEmpty())
        return directoryOverride();
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // A command-line tool runs without an application object.
    const std::filesystem::path program = runningProgramPath();
    return program.empty() ? QString() : QFileInfo(program).absolutePath();
}

void setProgramDirectory(const QString& directory) {
    directoryOverride() = directory;
    writableOverride().reset();
}

void setProgramDirectoryWritable(std::optional<bool> writable) {
    writableOverride() = writable;
}

bool isInstalledIn(const QString& programFolder) {
    return QFileInfo(programFolder).fileName() == QLatin1String("bin") &&
           QFileInfo(installedDataDirectoryOf(programFolder)).isDir();
}

QString dataDirectoryOf(const QString& programFolder) {
    return isInstalledIn(programFolder) ? installedDataDirectoryOf(programFolder) : programFolder;
}

SettingsLocation settingsLocation(const QString& shippedFile, bool keptBesideProgram,
                                  const QString& userCopy, bool userCopyExists) {
    if (keptBesideProgram)
        return {shippedFile, shippedFile};
    return {userCopyExists ? userCopy : shippedFile, userCopy};
}

QString programSettingsPath() {
    const QString folder = dataDirectoryOf(programDirectory());
    return QString::fromStdString(norvat::settingsFilePath(folder.toStdString()));
}

QString userSettingsPath() {
    return userConfigurationFolder() + QStringLiteral("/Norvat/") +
           QString::fromLatin1(settingsFileName);
}

QString userConfigurationFolder() {
    // A relative XDG_CONFIG_HOME is not a place: the base-directory convention ignores it.
    const QString configured = QFile::decodeName(qgetenv("XDG_CONFIG_HOME"));
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured))
        return QDir::cleanPath(configured);
    return QDir::homePath() + QStringLiteral("/.config");
}

QString settingsFilePath() {
    return currentSettingsLocation().readPath;
}

ProfileFile openSettingsFile() {
    // Once read in this run, the settings file is not taken for missing while another copy
    // of Norvat replaces it on a file system that removes the name first (exFAT through
    // FUSE): its other keys and sections would be lost.
    static std::string seen;
    const SettingsLocation location = currentSettingsLocation();
    const std::string path = location.readPath.toStdString();
    ProfileFile file(path, path == seen ? ProfileFile::Expected::SeenBefore
                                        : ProfileFile::Expected::MayBeNew);
    if (file.howRead().status == ReadStatus::Read)
        seen = path;
    file.redirectSaves(location.writePath.toStdString());
    // The settings name the user's files: for the user's eyes only.
    file.createPrivately();
    return file;
}

void saveSettingsFile(ProfileFile& file) {
    if (!file.modified())
        return;
    const QString path = QString::fromStdString(file.path());
    if (path == userSettingsPath())
        makePrivateFolders(QFileInfo(path).absolutePath());
    file.save();
}

void makePrivateFolders(const QString& folder) {
    // Each missing folder from the top down, for its owner alone whatever the umask would
    // allow; folders that exist stay as they are.
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    for (qsizetype slash = 0; slash >= 0;) {
        slash = clean.indexOf(QLatin1Char('/'), slash + 1);
        const QString upTo = slash < 0 ? clean : clean.left(slash);
        makePrivateFolder(pathFromUtf8(upTo.toStdString()));
    }
}

} // namespace norvat
