#pragma once

#include "calc/files/profile_file.h"

#include <QString>
#include <optional>

namespace norvat {

// "Norvat <release> - Kalkulator Zakat Gaji", the release as programRelease() gives it
QString applicationTitle();

// The folder of the running program, with or without an application object; tests may
// point it elsewhere.
QString programDirectory();
void setProgramDirectory(const QString& directory);
// Whether the program's folder is the user's own and can be written, as the system says
// unless a test decides (root may write everywhere, so tests cannot make a folder read-only
// for it). Pointing the program elsewhere asks the system again.
void setProgramDirectoryWritable(std::optional<bool> writable);

// Where the program's own files (the help file) lie for a program in programFolder: an
// installed program sits in <prefix>/bin with its files in <prefix>/share/norvat, which
// only the install step makes; a build folder or a copy unpacked in one folder keeps them
// beside the program.
QString dataDirectoryOf(const QString& programFolder);
// Whether the program in programFolder is installed: its files lie in the installed layout.
bool isInstalledIn(const QString& programFolder);

// Where the settings are read from and written to.
struct SettingsLocation {
    QString readPath;
    QString writePath;
};

// A copy run from its build folder or a folder of its own that it may write keeps the
// settings beside the program for both. Any other copy, and every installed one whoever
// runs it (root too, who may write anywhere), keeps them per user: writes go to the user's
// own copy, and reads come from it once it exists, else from the shipped file.
SettingsLocation settingsLocation(const QString& shippedFile, bool keptBesideProgram,
                                  const QString& userCopy, bool userCopyExists);

// "Norvat.ini" among the program's own files (beside the program unless it is installed),
// always under exactly that name.
QString programSettingsPath();
// The user's own copy: "Norvat/Norvat.ini" in the user's configuration folder.
QString userSettingsPath();
// The user's configuration folder: XDG_CONFIG_HOME when it is an absolute path, else
// ~/.config.
QString userConfigurationFolder();
// Makes the folder and those above it that are missing, readable by the user alone.
void makePrivateFolders(const QString& folder);
// Where the settings are read from now.
QString settingsFilePath();

// The settings file, read from where they are read and saved to where they are written.
ProfileFile openSettingsFile();
// Saves it, first making the user's configuration folder when the copy goes there.
void saveSettingsFile(ProfileFile& file);

} // namespace norvat
