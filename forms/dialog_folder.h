#pragma once

#include <QString>

class QFileDialog;

namespace norvat {

// The user's documents folder, or their home folder where there is none.
QString documentsFolder();

// Whether the user may write into the folder. As for files, a folder that nobody may write
// (no write bit) counts as not writable even for root, who may write anywhere.
bool folderIsWritable(const QString& folder);

// The folder a file dialog starts in: the one last used, while it exists and the user may
// write there, else the user's documents folder; never the program's own folder or
// whatever folder the program was started from.
QString dialogStartFolder(const QString& lastUsedFolder);

// Points the dialog at its start folder, offering the last chosen name there (in its own
// folder when the dialog starts there, else the bare name in the documents folder).
void startFileDialog(QFileDialog* dialog, const QString& lastUsedFolder,
                     const QString& lastPath = QString());

} // namespace norvat
