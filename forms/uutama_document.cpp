#include "forms/uutama.h"

#include "calc/files/calculation_file.h"
#include "calc/files/file_access.h"
#include "calc/files/file_text.h"
#include "calc/files/path_text.h"
#include "calc/files/payment_section.h"
#include "calc/files/profile_file.h"
#include "calc/files/program_files.h"
#include "calc/files/recent_files.h"
#include "calc/files/settings_file.h"
#include "calc/program_version.h"
#include "calc/text/app_error.h"
#include "calc/zakat/calculation_fields.h"
#include "calc/zakat/opened_calculation.h"
#include "controls/accessible_field.h"
#include "controls/active_locale.h"
#include "controls/calc_edit.h"
#include "controls/colour_role.h"
#include "controls/contrast.h"
#include "controls/currency_edit.h"
#include "controls/float_edit.h"
#include "controls/month_box.h"
#include "controls/page_colours.h"
#include "controls/spin_edit.h"
#include "forms/command_guard.h"
#include "forms/dialog_folder.h"
#include "forms/upilihan.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <algorithm>

namespace norvat {

// The calculation as a document: its file, the settings, the recent files, and the
// commands that save, open and discard it.

namespace {

const QString caption = QStringLiteral("Norvat %1 - ").arg(QLatin1String(programRelease()));
// Built when used: the filters' names are in the interface's language.
QString fullFilter() {
    return TfrmUtama::tr("File Norvat") + QStringLiteral("|*.nvt|") + TfrmUtama::tr("Semua file") +
           QStringLiteral("|*.*");
}

QString nvtFilter() {
    return TfrmUtama::tr("File Norvat") + QStringLiteral("|*.nvt|");
}

// The file's own bytes, also for a name that is not UTF-8.
std::string local(const QString& path) {
    return pathBytes(path);
}

// "File Norvat|*.nvt|Semua file|*.*" in Qt's form. "*.*" means every file, also the
// ones without a dot in their name.
QStringList qtFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        if (pattern == QLatin1String("*.*"))
            pattern = QStringLiteral("*");
        filters << parts[i] + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    return filters;
}

// A key of a calculation file and the caption of the field it fills, as the page shows it.
QString keyAndCaption(const std::string& key) {
    QString text = QString::fromStdString(key);
    if (const CalculationField* field = fieldOfKey(key))
        text +=
            QStringLiteral(" (") + QString::fromStdString(shownCaption(*field)) + QLatin1Char(')');
    return text;
}

QString keyList(const std::vector<std::string>& keys) {
    QString list;
    for (const std::string& key : keys)
        list += QStringLiteral("\n\u2022 ") + keyAndCaption(key);
    return list;
}

// Shows a file dialog with the last confirmed name, in the folder where the window's file
// dialogs were last used; true when the user confirmed.
bool runFileDialog(QFileDialog* dialog, QString& lastPath, QString& lastFolder) {
    startFileDialog(dialog, lastFolder, lastPath);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return false;
    lastPath = dialog->selectedFiles().constFirst();
    lastFolder = QFileInfo(lastPath).absolutePath();
    return true;
}

} // namespace

// --- Settings -------------------------------------------------------------------------

void TfrmUtama::setHeaderColour(QLabel* header, QPalette::ColorRole role, Colour colour) {
    // clNone and clDefault leave the header in the window's own colour.
    QColor painted = toQColor(colour);
    if (!painted.isValid())
        painted = this->palette().color(role);
    QPalette palette = header->palette();
    // Under a dark scheme the text is lightened as far as its bar needs to read it.
    if (role == QPalette::WindowText && isDarkScheme(QGuiApplication::palette()))
        painted = lightenedFor(painted, palette.color(QPalette::Window));
    palette.setColor(role, painted);
    header->setPalette(palette);
}

void TfrmUtama::setHeaderColours(Colour background, Colour text) {
    for (QLabel* header : sectionHeaders) {
        setHeaderColour(header, QPalette::Window, background);
        setHeaderColour(header, QPalette::WindowText, text);
    }
}

void TfrmUtama::setHeaderColoursFromTexts(const std::string& background, const std::string& text) {
    // Each text is converted anew for each header: a bad one stops at its first use.
    for (QLabel* header : sectionHeaders) {
        setHeaderColour(header, QPalette::Window, colourFromText(background));
        setHeaderColour(header, QPalette::WindowText, colourFromText(text));
    }
}

void TfrmUtama::LoadSettings() {
    const ProfileFile file = openSettingsFile();
    setHijriCalendar(readHijriCalendar(file));
    const StoredSettings settings = readSettings(file, activeLocaleFormat());
    puregoldprice->setValue(settings.goldPrice);
    goldweight->setValue(settings.goldWeight);
    setHeaderColoursFromTexts(settings.labelBg, settings.fontCl);
    UpdateNisab();
    Modified = false;
}

void TfrmUtama::applyOptions(CurrencyAmount goldPrice, long double goldWeight, Colour labelBg,
                             Colour fontCl) {
    if (puregoldprice->value() != goldPrice)
        puregoldprice->setValue(goldPrice);
    if (goldweight->value() != goldWeight)
        goldweight->setValue(goldWeight);
    UpdateNisab();
    setHeaderColours(labelBg, fontCl);
}

void TfrmUtama::PeralatanPilihanClick() {
    const QString price = puregoldprice->text();
    const QString weight = goldweight->text();
    TfrmOptions dialog(this, this);
    dialog.exec();
    // The options apply to the open calculation too; a reader hears of it here.
    const QString notice =
        goldChangeNotice(price, puregoldprice->text(), weight, goldweight->text());
    if (!notice.isEmpty())
        announce(this, notice);
}

// --- The calculation file -------------------------------------------------------------

void TfrmUtama::setRecord(const CalculationRecord& record) {
    // Only the fields whose value the file changes are set; the rest keep their text.
    const CalculationRecord old = currentRecord();
    for (const CalculationField& field : calculationFields()) {
        const bool same = field.kind == FieldKind::Month
                              ? record.month == old.month
                              : numberOf(record, field) == numberOf(old, field);
        if (!same)
            setFieldValue(field, record);
    }
}

CalculationRecord TfrmUtama::recordForFile() const {
    CalculationRecord record = currentRecord();
    record.month = fileBytesForText(Month->text(), loadedMonthBytes_);
    return record;
}

void TfrmUtama::setCaptionFor(const QString& fileName) {
    setWindowTitle(caption + QFileInfo(fileName).fileName());
}

void TfrmUtama::SaveCalculation() {
    writeCalculationFile();
    if (hasCalculationExtension(local(CurrentFileName)))
        finishSave();
}

void TfrmUtama::writeCalculationFile() {
    // The file the calculation is bound to existed a moment ago: should it be missing, it is
    // being replaced by another program, and a file written now would lose what it held.
    const bool overBoundFile = HasFileName && CurrentFileName == existingBoundFile_;
    ProfileFile file(local(CurrentFileName), overBoundFile ? ProfileFile::Expected::Existing
                                                           : ProfileFile::Expected::MayBeNew);
    writeDocument(file);
    file.save();
}

void TfrmUtama::writeDocument(ProfileFile& file) const {
    writeCalculation(file, recordForFile(), activeLocaleFormat());
    writePayments(file, payments_, activeLocaleFormat());
}

void TfrmUtama::finishSave() {
    Modified = false;
    HasFileName = true;
    existingBoundFile_ = CurrentFileName;
    setCaptionFor(CurrentFileName);
    // Last: the calculation is saved even when the list cannot be remembered.
    SaveRecentFiles();
}

void TfrmUtama::saveAs(const QString& fileName) {
    // The binding moves only with a completed save of a calculation file: a failed write
    // or another extension leaves CurrentFileName on the calculation it belongs to.
    if (!hasCalculationExtension(local(fileName))) {
        ProfileFile file(local(fileName));
        writeDocument(file);
        file.save();
        return;
    }
    // A name chosen in the dialog is written as the dialog found it, also when it is the
    // bound file's.
    const QString previous = CurrentFileName;
    const QString previousExisting = existingBoundFile_;
    existingBoundFile_.clear();
    CurrentFileName = fileName;
    try {
        writeCalculationFile();
    } catch (...) {
        CurrentFileName = previous;
        existingBoundFile_ = previousExisting;
        throw;
    }
    finishSave();
}

bool TfrmUtama::LoadCalculation() {
    // What killed saves of this file left beside it goes when it is opened.
    removeDeadTemporaries(local(CurrentFileName));
    // All of the file is read, held and checked before the window changes: a file that
    // cannot be opened, or whose totals overflow, leaves the calculation as it was.
    const OpenedCalculation opened =
        openCalculation(local(CurrentFileName), currentRecord(), activeLocaleFormat());
    if (opened.failure != OpenFailure::None) {
        tellNotOpened(CurrentFileName, opened);
        return false;
    }
    checkOpenedTotals(opened.record, activeLocaleFormat());
    // The file is there: a save over it that finds it missing waits for it to come back.
    existingBoundFile_ = CurrentFileName;

    setRecord(opened.record);
    loadedMonthBytes_ = opened.monthBytes;
    payments_ = opened.payments;
    UpdateNisab();
    UpdateTotalExpenses();
    setCalculateEnabled(netsalary->value() > 0 && zakatrate->value() > 0);
    FileOpened = true;
    Modified = false;
    HasFileName = true;
    calc_.Calculated = false;
    FileEkspor->setVisible(false);
    updateSeparators();
    UpdateTotalIncomes();
    showPage(0);
    scrollInputPageTo(0);
    setCaptionFor(CurrentFileName);
    const bool calculationFile = hasCalculationExtension(local(CurrentFileName));
    if (calculationFile)
        Month->setFocus(Qt::OtherFocusReason);
    // A value that silently kept what the field held would change the result unseen.
    if (!opened.unreadableKeys.empty() || !opened.keysToCheck.empty() ||
        !opened.payments.unreadable.empty())
        tellUnreadValues(opened);
    // Last: the calculation is open even when the list cannot be remembered.
    if (calculationFile)
        SaveRecentFiles();
    return true;
}

bool TfrmUtama::openNamedFile(const QString& fileName) {
    // The name moves only with a completed open.
    const QString previous = CurrentFileName;
    CurrentFileName = fileName;
    bool opened = false;
    try {
        opened = LoadCalculation();
    } catch (...) {
        CurrentFileName = previous;
        throw;
    }
    if (!opened)
        CurrentFileName = previous;
    return opened;
}

// --- Recent files ---------------------------------------------------------------------

void TfrmUtama::LoadRecentFiles() {
    const ProfileFile file = openSettingsFile();
    MRU.load(file);
    rebuildRecentMenu();
}

void TfrmUtama::SaveRecentFiles() {
    // Merged with the list as the file holds it now: another running copy may have put its
    // own files there since.
    ProfileFile file = openSettingsFile();
    const RecentFiles stored = storeRecentFile(file, local(CurrentFileName));
    try {
        saveSettingsFile(file);
        MRU = stored;
        rebuildRecentMenu();
    } catch (const AppError&) {
        // Where the settings cannot be written (a read-only home) the list is kept for this
        // run only: said once, not after every command of the run.
        MRU.add(local(CurrentFileName));
        rebuildRecentMenu();
        if (recentFilesUnwritable_)
            return;
        recentFilesUnwritable_ = true;
        throw;
    }
}

void TfrmUtama::rebuildRecentMenu() {
    // The items may be rebuilt from inside one of their own triggers: remove them now,
    // delete them once that trigger is over.
    for (QAction* item : recentFileItems) {
        fileMenu->removeAction(item);
        item->deleteLater();
    }
    recentFileItems.clear();
    const auto& entries = MRU.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const QString path = pathText(entries[i]);
        auto* item = new QAction(QString::fromStdString(recentFileCaption(i, entries[i])), this);
        item->setObjectName(QStringLiteral("MRUItem%1").arg(i + 1));
        item->setData(path);
        connect(item, &QAction::triggered, this,
                [this, path] { runCommand(this, [this, path] { openRecentFile(path); }); });
        fileMenu->insertAction(TBMRUListItem1, item);
        recentFileItems.push_back(item);
    }
    updateSeparators();
}

bool TfrmUtama::openRecentFile(const QString& path) {
    // Unsaved work is not dropped without a word: the same question as Open.
    if (!mayDiscardChanges())
        return false;
    MRUClick(path);
    return true;
}

bool TfrmUtama::openCalculationFile(const QString& fileName) {
    return openRecentFile(fileName);
}

void TfrmUtama::MRUClick(const QString& fileName) {
    if (!openNamedFile(fileName))
        return;
    const auto& entries = MRU.entries();
    const auto chosen = std::find(entries.begin(), entries.end(), local(fileName));
    if (chosen != entries.end() && chosen != entries.begin()) {
        MRU.moveToTop(static_cast<std::size_t>(chosen - entries.begin()));
        rebuildRecentMenu();
    }
}

// --- Questions and dialogs ------------------------------------------------------------

TfrmUtama::PromptAnswer TfrmUtama::askSavePrompt() {
    QMessageBox box(QMessageBox::Question, tr("Confirm"),
                    tr("Informasi yang anda berikan telah berubah, apakah anda "
                       "ingin simpan?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("SavePrompt"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return PromptAnswer::Yes;
    case QMessageBox::No:
        return PromptAnswer::No;
    default:
        return PromptAnswer::Cancel;
    }
}

bool TfrmUtama::askResetQuestion() {
    QMessageBox box(QMessageBox::Warning, tr("Warning"),
                    tr("Apakah anda yakin untuk menghapus seluruh data?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("ResetQuestion"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void TfrmUtama::tellUnreadValues(const OpenedCalculation& opened) {
    const QString name = QFileInfo(CurrentFileName).fileName();
    QStringList parts;
    if (!opened.unreadableKeys.empty())
        parts << tr("Beberapa nilai dalam file \"%1\" tidak dapat dibaca. Isian "
                    "berikut tetap berisi nilai sebelumnya:\n%2")
                     .arg(name, keyList(opened.unreadableKeys));
    if (!opened.keysToCheck.empty())
        //: %1 is the file. The values were read with the other decimal separator.
        parts << tr("Nilai berikut dalam file \"%1\" ditulis dengan pemisah desimal yang "
                    "lain dan dibaca sebagai pecahan; periksalah apakah maksudnya ribuan:\n%2")
                     .arg(name, keyList(opened.keysToCheck));
    if (!opened.payments.unreadable.empty()) {
        QString payments;
        for (const std::string& payment : opened.payments.unreadable)
            payments += QStringLiteral("\n\u2022 ") + QString::fromStdString(payment);
        //: %1 is the file; %2 lists the payments by their number and the keys at fault.
        parts << tr("Pembayaran berikut dalam file \"%1\" tidak dapat dibaca. Baris-barisnya "
                    "tetap disimpan seperti adanya saat kalkulasi disimpan:%2")
                     .arg(name, payments);
    }
    QMessageBox box(QMessageBox::Warning, tr("Warning"), parts.join(QStringLiteral("\n\n")),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("UnreadValuesMessage"));
    box.exec();
}

void TfrmUtama::tellNotOpened(const QString& fileName, const OpenedCalculation& opened) {
    //: %1 is the file, %2 why: it is missing, cannot be read or is no calculation file.
    QString text = tr("File \"%1\" tidak dapat dibuka: %2.")
                       .arg(QDir::toNativeSeparators(fileName),
                            QString::fromStdString(failureReason(opened.failure)));
    const auto& entries = MRU.entries();
    const bool listed = std::find(entries.begin(), entries.end(), local(fileName)) != entries.end();
    const bool offerRemoval = opened.failure == OpenFailure::Missing && listed;
    if (offerRemoval)
        text += QStringLiteral("\n\n") + tr("Hapus file ini dari daftar file terakhir?");
    QMessageBox box(QMessageBox::Warning, tr("Warning"), text,
                    offerRemoval ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("NotOpenedMessage"));
    if (offerRemoval) {
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    }
    if (box.exec() != QMessageBox::Yes || !offerRemoval)
        return;
    ProfileFile file = openSettingsFile();
    RecentFiles list = MRU;
    list.remove(local(fileName));
    list.store(file);
    saveSettingsFile(file);
    MRU = list;
    rebuildRecentMenu();
}

void TfrmUtama::prepareSaveDialog(const QString& title, const QString& filter) {
    saveDialog()->setWindowTitle(title);
    SaveDlg->setDefaultSuffix(QStringLiteral("nvt"));
    SaveDlg->setNameFilters(qtFilters(filter));
}

bool TfrmUtama::confirmSaveDialog() {
    return runFileDialog(saveDialog(), lastSavePath_, lastDialogFolder_);
}

bool TfrmUtama::confirmOpenDialog() {
    openDialog()->setWindowTitle(tr("Buka", "the title of the open dialog"));
    opendlg->setNameFilters(qtFilters(nvtFilter()));
    return runFileDialog(opendlg, lastOpenPath_, lastDialogFolder_);
}

bool TfrmUtama::AskSaveFileName() {
    if (HasFileName) {
        SaveCalculation();
        return true;
    }
    prepareSaveDialog(tr("Simpan"), fullFilter());
    if (!confirmSaveDialog())
        return false;
    saveAs(lastSavePath_);
    return true;
}

// --- Commands -------------------------------------------------------------------------

bool TfrmUtama::mayDiscardChanges() {
    if (!Modified)
        return true;
    switch (askSavePrompt()) {
    case PromptAnswer::Yes:
        // Cancelling the save dialog cancels the command: the changes are not lost.
        return AskSaveFileName();
    case PromptAnswer::No:
        return true;
    case PromptAnswer::Cancel:
        break;
    }
    return false;
}

void TfrmUtama::tlbNewCalculationClick() {
    if (!mayDiscardChanges())
        return;
    ResetCalculation();
    LoadSettings();
}

void TfrmUtama::tlbOpenClick() {
    if (!mayDiscardChanges())
        return;
    if (!confirmOpenDialog())
        return;
    openNamedFile(lastOpenPath_);
}

void TfrmUtama::tlbSimpanClick() {
    // The dialog is set up even when the bound calculation saves without it.
    prepareSaveDialog(tr("Simpan"), nvtFilter());
    if (HasFileName) {
        SaveCalculation();
        return;
    }
    if (confirmSaveDialog())
        saveAs(lastSavePath_);
}

void TfrmUtama::FileSaveAsClick() {
    prepareSaveDialog(tr("Simpan Sebagai"), nvtFilter());
    if (confirmSaveDialog())
        saveAs(lastSavePath_);
}

void TfrmUtama::tlbResetAllClick() {
    if (!askResetQuestion())
        return;
    ResetCalculation();
    LoadSettings();
    if (FileOpened) {
        Modified = true;
        HasFileName = true;
        setCaptionFor(CurrentFileName);
    }
}

bool TfrmUtama::FormCloseQuery() {
    if (!Modified)
        return true;
    bool allowed = false;
    runCommand(this, [this, &allowed] {
        switch (askSavePrompt()) {
        case PromptAnswer::Cancel:
            return;
        case PromptAnswer::No:
            allowed = true;
            return;
        case PromptAnswer::Yes:
            // A failed save keeps the window open; a cancelled dialog keeps the work too.
            allowed = AskSaveFileName();
            return;
        }
    });
    return allowed;
}

void TfrmUtama::refreshLocaleTexts() {
    puregoldprice->refreshText();
    runCommand(this, [this] {
        UpdateNisab();
        UpdateTotalExpenses();
        UpdateTotalIncomes();
    });
}

} // namespace norvat
