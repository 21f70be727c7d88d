#pragma once

#include "calc/profile_file.h"

#include <QString>
#include <optional>

namespace norvat {

// "Norvat 2.0 - Kalkulator Zakat Gaji"
QString applicationTitle();

// The folder of the running program; tests may point it elsewhere.
QString programDirectory();
void setProgramDirectory(const QString& directory);
// Whether the program's folder can be written, as the system says unless a test decides
// (root may write everywhere, so tests cannot make a folder read-only for it). Pointing the
// program elsewhere asks the system again.
void setProgramDirectoryWritable(std::optional<bool> writable);

// Where the settings are read from and written to.
struct SettingsLocation {
    QString readPath;
    QString writePath;
};

// A program folder that can be written (the build tree, a portable copy) keeps the
// settings beside the program for both. An installed copy's folder cannot be written by
// its users: their writes go to their own copy, and reads come from it once it exists,
// else from the file beside the program.
SettingsLocation settingsLocation(const QString& programFolderFile, bool programFolderWritable,
                                  const QString& userCopy, bool userCopyExists);

// "Norvat.ini" in the program's folder, always under exactly that name.
QString programSettingsPath();
// The user's own copy: "Norvat/Norvat.ini" in the user's configuration folder.
QString userSettingsPath();
// Where the settings are read from now.
QString settingsFilePath();

// The settings file, read from where they are read and saved to where they are written.
ProfileFile openSettingsFile();
// Saves it, first making the user's configuration folder when the copy goes there.
void saveSettingsFile(ProfileFile& file);

} // namespace norvat
