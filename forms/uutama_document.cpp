#include "forms/uutama.h"

#include "calc/files/calculation_file.h"
#include "calc/files/file_access.h"
#include "calc/files/file_text.h"
#include "calc/files/profile_file.h"
#include "calc/files/program_files.h"
#include "calc/files/recent_files.h"
#include "calc/files/settings_file.h"
#include "calc/text/app_error.h"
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
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <algorithm>
#include <map>

namespace norvat {

// The calculation as a document: its file, the settings, the recent files, and the
// commands that save, open and discard it.

namespace {

const QString caption = QStringLiteral("Norvat 2.0 - ");
// Built when used: the filters' names are in the interface's language.
QString fullFilter() {
    return TfrmUtama::tr("File Norvat") + QStringLiteral("|*.nvt|") + TfrmUtama::tr("Semua file") +
           QStringLiteral("|*.*");
}

QString nvtFilter() {
    return TfrmUtama::tr("File Norvat") + QStringLiteral("|*.nvt|");
}

std::string local(const QString& path) {
    return path.toStdString();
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

// The caption of the input field that a number key of a calculation file fills, as the
// page shows it.
QString fieldCaptionOfKey(const std::string& key) {
    static const std::map<std::string, const char*> captions{
        {"Year", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Tahun")},
        {"PureGoldPrice", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Harga emas murni")},
        {"MinimumGoldWeight", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Berat minimum emas murni")},
        {"Foods", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Pangan")},
        {"Clothings", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Pakaian")},
        {"Housing", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Tempat tinggal")},
        {"Supports", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Tunjangan")},
        {"Educations", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Pendidikan")},
        {"Transportations", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Transportasi")},
        {"Medications", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Pengobatan")},
        {"Telephone", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Telepon")},
        {"Water", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Air")},
        {"Gas", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Gas dan minyak tanah")},
        {"Electricity", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Listrik")},
        {"CommunityServices", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Jasa komunitas")},
        {"Others", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Lain-lain")},
        {"Liabilities", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Jumlah hutang")},
        {"NetSalary", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Gaji bersih")},
        {"OtherIncomes", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Pendapatan bersih lainnya")},
        {"ZakatRate", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Persentase zakat")},
    };
    const auto found = captions.find(key);
    return found == captions.end()
               ? QString()
               : QCoreApplication::translate("norvat::TfrmUtama", found->second);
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
    TfrmOptions dialog(this, this);
    dialog.exec();
}

// --- The calculation file -------------------------------------------------------------

void TfrmUtama::setRecord(const CalculationRecord& record) {
    // Only the fields whose value the file changes are set; the rest keep their text.
    const CalculationRecord old = currentRecord();
    if (record.month != old.month)
        Month->setText(textFromFileBytes(record.month));
    if (record.year != old.year)
        year->setValue(record.year);
    if (record.goldPrice != old.goldPrice)
        puregoldprice->setValue(record.goldPrice);
    if (record.goldWeight != old.goldWeight)
        goldweight->setValue(record.goldWeight);
    const std::pair<CalcEdit*, long double CalculationRecord::*> amounts[] = {
        {foods, &CalculationRecord::foods},
        {clothings, &CalculationRecord::clothings},
        {houserent, &CalculationRecord::houseRent},
        {supports, &CalculationRecord::supports},
        {educations, &CalculationRecord::educations},
        {transportations, &CalculationRecord::transportations},
        {medications, &CalculationRecord::medications},
        {telephone, &CalculationRecord::telephone},
        {water, &CalculationRecord::water},
        {gas, &CalculationRecord::gas},
        {electricity, &CalculationRecord::electricity},
        {trash, &CalculationRecord::trash},
        {others, &CalculationRecord::others},
        {liabilities, &CalculationRecord::liabilities},
        {netsalary, &CalculationRecord::netSalary},
        {OtherIncomes, &CalculationRecord::otherIncomes}};
    for (const auto& [field, member] : amounts)
        if (record.*member != old.*member)
            field->setValue(record.*member);
    if (record.zakatRate != old.zakatRate)
        zakatrate->setValue(record.zakatRate);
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
    writeCalculation(file, recordForFile(), activeLocaleFormat());
    file.save();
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
        writeCalculation(file, recordForFile(), activeLocaleFormat());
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

void TfrmUtama::LoadCalculation() {
    // What killed saves of this file left beside it goes when it is opened.
    removeDeadTemporaries(local(CurrentFileName));
    const ProfileFile file(local(CurrentFileName));
    existingBoundFile_ = file.howRead().status != ReadStatus::Missing ? CurrentFileName : QString();
    CalculationRecord record = currentRecord();
    readCalculation(file, record, activeLocaleFormat());
    const std::vector<std::string> unread = keysWithUnreadableValues(file, activeLocaleFormat());
    setRecord(record);
    loadedMonthBytes_ = record.month;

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
    if (!unread.empty())
        tellUnreadValues(unread);
    // Last: the calculation is open even when the list cannot be remembered.
    if (calculationFile)
        SaveRecentFiles();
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
        const QString path = QString::fromStdString(entries[i]);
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
    const auto& entries = MRU.entries();
    const auto chosen = std::find(entries.begin(), entries.end(), local(path));
    if (chosen != entries.end()) {
        MRU.moveToTop(static_cast<std::size_t>(chosen - entries.begin()));
        rebuildRecentMenu();
    }
    MRUClick(path);
    return true;
}

bool TfrmUtama::openCalculationFile(const QString& fileName) {
    return openRecentFile(fileName);
}

void TfrmUtama::MRUClick(const QString& fileName) {
    CurrentFileName = fileName;
    LoadCalculation();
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

void TfrmUtama::tellUnreadValues(const std::vector<std::string>& keys) {
    QString list;
    for (const std::string& key : keys) {
        const QString caption = fieldCaptionOfKey(key);
        list += QStringLiteral("\n\u2022 ") + QString::fromStdString(key);
        if (!caption.isEmpty())
            list += QStringLiteral(" (") + caption + QLatin1Char(')');
    }
    QMessageBox box(QMessageBox::Warning, tr("Warning"),
                    tr("Beberapa nilai dalam file \"%1\" tidak dapat dibaca. Isian "
                       "berikut tetap berisi nilai sebelumnya:\n%2")
                        .arg(QFileInfo(CurrentFileName).fileName(), list),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("UnreadValuesMessage"));
    box.exec();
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
    openDialog()->setWindowTitle(tr("Buka"));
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
    CurrentFileName = lastOpenPath_;
    LoadCalculation();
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
