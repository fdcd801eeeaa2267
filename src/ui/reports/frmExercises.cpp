/*
 * Shows one trainee's exercise log in an editable grid, and runs its report and its CSV export and
 * import. The grid reads and writes through an ExerciseLogModel, which holds the edits of one row
 * as pending until they are applied. Leaving the row, Apply and a header click write the edits,
 * while closing through reject drops them. loadGrid reads the rows again in a given order and is
 * used at opening and after an import. The import reads the file and plans it against the whole
 * log, the catalogue and the trainees. It then asks about trainees the log lacks, shows a summary,
 * and adds the entries only when the user agrees.
 */
#include "ui/reports/frmExercises.h"

#include "app/Clock.h"
#include "app/DocumentFolder.h"
#include "app/Guard.h"
#include "app/Helpers.h"
#include "app/NoneItem.h"
#include "app/ProgramDirectory.h"
#include "app/Prompt.h"
#include "app/Units.h"
#include "data/ExerciseLogQueries.h"
#include "data/SharedTables.h"
#include "data/TraineeQueries.h"
#include "ui/reports/ExerciseLogModel.h"
#include "ui/reports/LogCsv.h"
#include "ui/reports/ReportEngine.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Turns a size in twips into pixels at the widget's horizontal logical DPI, so the sizes below
// follow the screen's scaling.
int twips(const QWidget* widget, int value)
{
    return TwipsToPixels(value, widget->logicalDpiX());
}

// A file name made of the trainee's name: characters a file name cannot hold
// become "_".
} // namespace

// With CustomizeWindowHint only the hints listed are shown, so the dialog has a title and a close
// button and no other title-bar buttons.
frmExercises::frmExercises(const QString& trainee, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_trainee(trainee)
{
    BusyPointer busy;
    setObjectName(QStringLiteral("frmExercises"));
    setWindowTitle(QStringLiteral("Exercise log"));
    SetWindowHelp(this, HelpTopic::ExerciseLog);

    // The model works on the shared database and is owned by the dialog.
    m_model = new ExerciseLogModel(Tables().database(), this);
    // A typed value the column cannot take is refused with what it takes; the
    // cell keeps the value it had.
    connect(m_model, &ExerciseLogModel::refused, this,
            [this](const QString& message) { ShowError(this, message); });
    dbgSetsAndReps = new QTableView(this);
    dbgSetsAndReps->setObjectName(QStringLiteral("dbgSetsAndReps"));
    dbgSetsAndReps->setAccessibleName(QStringLiteral("Exercise log of ") + trainee);
    dbgSetsAndReps->setModel(m_model);
    dbgSetsAndReps->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgSetsAndReps->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing starts on a double click, on the edit key, or on any typed key, which begins the
    // cell's text with that key.
    dbgSetsAndReps->setEditTriggers(QAbstractItemView::DoubleClicked |
                                    QAbstractItemView::EditKeyPressed |
                                    QAbstractItemView::AnyKeyPressed);
    dbgSetsAndReps->setAlternatingRowColors(true);
    // Tab leaves the grid for the next control in the tab order set below, instead of moving
    // between cells.
    dbgSetsAndReps->setTabKeyNavigation(false);
    // The row height is the font's line height plus 6 pixels; the window's height below is counted
    // in these rows.
    dbgSetsAndReps->verticalHeader()->setDefaultSectionSize(dbgSetsAndReps->fontMetrics().height() +
                                                            6);
    dbgSetsAndReps->horizontalHeader()->setSectionsClickable(true);
    dbgSetsAndReps->setMinimumSize(twips(this, 8805), twips(this, 2790));
    connect(dbgSetsAndReps->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &frmExercises::dbgSetsAndReps_HeadClick);

    lblTraineeRoutine = new QLabel(this);
    lblTraineeRoutine->setObjectName(QStringLiteral("lblTraineeRoutine"));
    lblTraineeRoutine->setWordWrap(true);
    lblTraineeRoutine->setTextFormat(Qt::PlainText);

    Frame1 = new QGroupBox(QStringLiteral("Reporting"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    optDestination0 = new QRadioButton(QStringLiteral("&View"), Frame1);
    optDestination0->setObjectName(QStringLiteral("optDestination0"));
    optDestination0->setChecked(true);
    optDestination1 = new QRadioButton(QStringLiteral("&Print"), Frame1);
    optDestination1->setObjectName(QStringLiteral("optDestination1"));
    cmdReport = new QPushButton(QStringLiteral("C&reate"), Frame1);
    cmdReport->setObjectName(QStringLiteral("cmdReport"));
    cmdReport->setAutoDefault(false);
    connect(cmdReport, &QPushButton::clicked, this, &frmExercises::cmdReport_Click);
    auto* reporting = new QHBoxLayout(Frame1);
    reporting->addWidget(optDestination0);
    reporting->addWidget(optDestination1);
    reporting->addWidget(cmdReport);

    Frame2 = new QGroupBox(QStringLiteral("Modify the exercise log"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    cmdChange0 = new QPushButton(QStringLiteral("&Apply"), Frame2);
    cmdChange0->setObjectName(QStringLiteral("cmdChange0"));
    cmdChange0->setAutoDefault(false);
    cmdChange1 = new QPushButton(QStringLiteral("&Delete"), Frame2);
    cmdChange1->setObjectName(QStringLiteral("cmdChange1"));
    cmdChange1->setAutoDefault(false);
    connect(cmdChange0, &QPushButton::clicked, this, [this] { cmdChange_Click(0); });
    connect(cmdChange1, &QPushButton::clicked, this, [this] { cmdChange_Click(1); });
    auto* modify = new QHBoxLayout(Frame2);
    modify->addWidget(cmdChange0);
    modify->addWidget(cmdChange1);

    Frame3 = new QGroupBox(QStringLiteral("CSV file"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    chkAllTrainees = new QCheckBox(QStringLiteral("All &trainees"), Frame3);
    chkAllTrainees->setObjectName(QStringLiteral("chkAllTrainees"));
    cmdExport = new QPushButton(QStringLiteral("E&xport..."), Frame3);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    cmdExport->setAutoDefault(false);
    cmdImport = new QPushButton(QStringLiteral("&Import..."), Frame3);
    cmdImport->setObjectName(QStringLiteral("cmdImport"));
    cmdImport->setAutoDefault(false);
    connect(cmdExport, &QPushButton::clicked, this, &frmExercises::cmdExport_Click);
    connect(cmdImport, &QPushButton::clicked, this, &frmExercises::cmdImport_Click);
    auto* csv = new QHBoxLayout(Frame3);
    csv->addWidget(chkAllTrainees);
    csv->addWidget(cmdExport);
    csv->addWidget(cmdImport);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* frames = new QHBoxLayout;
    frames->addWidget(Frame1);
    frames->addWidget(Frame2);
    frames->addWidget(Frame3);
    frames->addStretch();
    frames->addWidget(cmdOK, 0, Qt::AlignBottom);
    auto* top = new QVBoxLayout(this);
    top->addWidget(dbgSetsAndReps, 1);
    top->addWidget(lblTraineeRoutine);
    top->addLayout(frames);
    setTabOrder(dbgSetsAndReps, optDestination0);
    setTabOrder(optDestination0, optDestination1);
    setTabOrder(optDestination1, cmdReport);
    setTabOrder(cmdReport, cmdChange0);
    setTabOrder(cmdChange0, cmdChange1);
    setTabOrder(cmdChange1, chkAllTrainees);
    setTabOrder(chkAllTrainees, cmdExport);
    setTabOrder(cmdExport, cmdImport);
    setTabOrder(cmdImport, cmdOK);

    for (QWidget* w : {static_cast<QWidget*>(dbgSetsAndReps),
                       static_cast<QWidget*>(lblTraineeRoutine), static_cast<QWidget*>(cmdOK)})
        InstallWhatsThis(w);

    // The grid is first loaded with no order. Column 0 is hidden once the load has given the model
    // its columns, and the columns are then sized to the rows just read.
    dbgSetsAndReps->hide();
    loadGrid(QString());
    dbgSetsAndReps->setColumnHidden(0, true);
    dbgSetsAndReps->resizeColumnsToContents();
    dbgSetsAndReps->show();
    // The label is only a caption: a routine that cannot be read leaves it empty.
    Guarded(
        [&] {
            // For 12 entries of Jo with routine Beginner the caption reads "12 entries of Jo,
            // routine Beginner"; with no routine, or an empty one, it ends at the name.
            const std::optional<QString> routine = TraineeRoutine(Tables().database(), trainee);
            lblTraineeRoutine->setText(
                QStringLiteral("%1 entries of %2%3")
                    .arg(m_model->rowCount())
                    .arg(trainee, routine && !routine->isEmpty()
                                      ? QStringLiteral(", routine ") + *routine
                                      : QString()));
        },
        {});
    // The accessible name is copied from the caption once, so it keeps the caption's text from
    // opening time.
    lblTraineeRoutine->setAccessibleName(lblTraineeRoutine->text());

    // Leaving a row with edits writes them, as a bound grid does.
    connect(dbgSetsAndReps->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                // Only a move to another row writes the edits; moving between cells of the pending
                // row does not. A failed write drops the edits (applyPending).
                if (m_model->pendingRow() >= 0 && current.row() != m_model->pendingRow())
                    applyPending();
            });

    adjustSize();
    // Tall enough for 20 rows (as far as the screen allows), opened on the
    // newest entry, the last one logged.
    const int rowsHeight = dbgSetsAndReps->verticalHeader()->defaultSectionSize() * 20 +
                           dbgSetsAndReps->horizontalHeader()->sizeHint().height() +
                           2 * dbgSetsAndReps->frameWidth() +
                           dbgSetsAndReps->horizontalScrollBar()->sizeHint().height();
    // For example, rows of 20 pixels give 400, plus the header, the frame and the scroll bar. If
    // that comes to 444 and the grid is 200 tall, the window grows by 244, then is cut to 90
    // percent of the screen's available height.
    int tall = height() + qMax(0, rowsHeight - dbgSetsAndReps->height());
    if (const QScreen* screen = this->screen())
        tall = qMin(tall, screen->availableGeometry().height() * 9 / 10);
    // The twip sizes are the least the window takes, whatever the rows give.
    resize(qMax(width(), twips(this, 9120)), qMax(tall, twips(this, 4560)));
    CentreOverMainWindow(this);
    if (m_model->rowCount() > 0) {
        // Column 1 is the first shown column, since column 0 is hidden; with the grid in its first
        // order the newest entry is the last row.
        dbgSetsAndReps->setCurrentIndex(m_model->index(m_model->rowCount() - 1, 1));
        dbgSetsAndReps->scrollToBottom();
    }
    dbgSetsAndReps->setFocus();
}

void frmExercises::loadGrid(const QString& orderBy)
{
    // orderBy may be empty, as at opening, or the model's current order, as after an import; after
    // a load the first row becomes current.
    Guarded(this, QStringLiteral("An error occurred loading the exercise log."),
            [&] { m_model->load(m_trainee, orderBy); });
    if (m_model->rowCount() > 0)
        dbgSetsAndReps->setCurrentIndex(m_model->index(0, 1));
}

bool frmExercises::applyPending()
{
    // Returns true when the pending row was written. When the write fails the edits are discarded,
    // so the next row change does not try them again.
    if (Guarded(this,
                QStringLiteral("An error occurred saving the changes to the exercise log. The "
                               "changes were not saved."),
                [&] { m_model->apply(); }))
        return true;
    m_model->discard();
    return false;
}

void frmExercises::dbgSetsAndReps_HeadClick(int column)
{
    BusyPointer busy;
    // A column with no field name cannot be ordered, and a click on it does nothing.
    const QString field = m_model->fieldName(column);
    if (field.isEmpty())
        return;
    // Pending edits are written before the rows are reordered, while pendingRow still names their
    // row.
    if (m_model->pendingRow() >= 0)
        applyPending();
    // The rows already read are ordered again, not read again.
    m_model->sortBy(field);
    if (m_model->rowCount() > 0)
        dbgSetsAndReps->setCurrentIndex(m_model->index(0, 1));
    // The indicator always shows ascending, so a second click on the same column orders the same
    // way again.
    dbgSetsAndReps->horizontalHeader()->setSortIndicatorShown(true);
    dbgSetsAndReps->horizontalHeader()->setSortIndicator(column, Qt::AscendingOrder);
}

void frmExercises::cmdChange_Click(int index)
{
    if (index == 0) {
        BusyPointer busy;
        // Apply with no pending edits does nothing. Unlike leaving the row, a failed write here
        // does not discard the edits.
        if (m_model->pendingRow() < 0)
            return;
        Guarded(this, QStringLiteral("An error occurred saving the changes to the exercise log."),
                [&] { m_model->apply(); });
        return;
    }
    if (m_model->rowCount() == 0) {
        ShowInformation(this, QStringLiteral("There are no records to delete."));
        return;
    }
    if (!AskYesNo(this,
                  QStringLiteral("Are you sure you want to delete the current record?\n\n"
                                 "This will permanently delete it."),
                  QStringLiteral("Delete exercise record?")))
        return;
    BusyPointer busy;
    const QModelIndex current = dbgSetsAndReps->currentIndex();
    // With no current cell the first row is deleted; rowCount was checked above, so row 0 exists.
    const int row = current.isValid() ? current.row() : 0;
    Guarded(this, QStringLiteral("An error occurred deleting the exercise record."),
            [&] { m_model->deleteRow(row); });
}

void frmExercises::cmdReport_Click()
{
    BusyPointer busy;
    // log.rpt is run with a formula limited to this trainee. Print sends it to the printer and
    // View to a preview; a non-empty return is an error to show.
    const QString error = Reports::RunReport(
        this, Tables().database(), QStringLiteral("log.rpt"), Reports::TraineeFormula(m_trainee),
        optDestination1->isChecked() ? Reports::Destination::Printer
                                     : Reports::Destination::Preview);
    if (!error.isEmpty())
        ShowError(this, error);
}

void frmExercises::cmdExport_Click()
{
    const bool all = chkAllTrainees->isChecked();
    // The suggested name is "workout log.csv" for all trainees, or the trainee's name made fit for
    // a file plus " log.csv", in the document folder.
    const QString suggested = DocumentFolder::file(
        (all ? QStringLiteral("workout log")
             : ProgramDirectory::fileNameFrom(m_trainee) + QStringLiteral(" log")) +
        QStringLiteral(".csv"));
    const QString path =
        Prompt::current().saveFileName(this, QStringLiteral("Export the workout log"), suggested,
                                       QStringLiteral("CSV files (*.csv);;All files (*)"));
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return;
    DocumentFolder::remember(path);
    BusyPointer busy;
    ExerciseLogTable table;
    if (!Guarded(this, QStringLiteral("An error occurred reading the exercise log."), [&] {
            table = all ? AllExerciseLogRows(Tables().database())
                        : ExerciseLogRows(Tables().database(), m_trainee);
        }))
        return;
    // QSaveFile writes to a temporary file and replaces the chosen file only on commit, so a
    // failed export leaves an existing file unchanged.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(LogCsv::Write(table, Units::current())) < 0 || !file.commit()) {
        ShowError(this, QStringLiteral("An error occurred exporting the exercise log to %1.\n\n")
                                .arg(QDir::toNativeSeparators(path)) +
                            file.errorString());
        return;
    }
    ShowInformation(this, QStringLiteral("%1 entries were written to %2.")
                              .arg(table.rows.size())
                              .arg(QDir::toNativeSeparators(path)));
}

void frmExercises::cmdImport_Click()
{
    const QString path = Prompt::current().openFileName(
        this, QStringLiteral("Import a workout log"), DocumentFolder::path(),
        QStringLiteral("CSV files (*.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    DocumentFolder::remember(path);
    BusyPointer busy;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowError(this, QStringLiteral("An error occurred reading %1.\n\n")
                                .arg(QDir::toNativeSeparators(path)) +
                            file.errorString());
        return;
    }
    // One byte more than LogCsv::MaxBytes is read, so a file over the limit reaches Parse longer
    // than the limit instead of cut exactly at it.
    const QByteArray bytes = file.read(LogCsv::MaxBytes + 1);
    Database& db = Tables().database();
    ExerciseLogTable existing;
    QStringList catalogue;
    // The file is planned against the whole log of every trainee. The log's field lists also tell
    // Parse the columns, and which of them are numbers or dates.
    if (!Guarded(this, QStringLiteral("An error occurred reading the exercise log."), [&] {
            existing = AllExerciseLogRows(db);
            catalogue = CatalogueExerciseNames(db);
        }))
        return;
    QStringList trainees;
    if (!Guarded(this, QStringLiteral("An error occurred reading the trainees."),
                 [&] { trainees = TraineeNames(Tables()); }))
        return;
    const LogCsv::Read read = LogCsv::Parse(bytes, existing.fields, existing.numberFields,
                                            existing.dateFields, Clock::today());
    LogCsv::Plan plan = LogCsv::PlanImport(read.entries, existing, catalogue, trainees);
    // Entries of trainees the log lacks are added only when the user says so,
    // with the trainees; a name that cannot be a trainee's never is.
    QStringList newTrainees;
    QStringList leftOut;
    // A blank name or the none item goes straight to leftOut; only the other names can be offered
    // as new trainees.
    for (const QString& trainee : std::as_const(plan.unknownTrainees)) {
        if (!IsNoneItem(trainee) && !trainee.trimmed().isEmpty())
            newTrainees << trainee;
        else
            leftOut << trainee;
    }
    if (!newTrainees.isEmpty()) {
        // The entries of each trainee, counted in one pass.
        QHash<QString, int> entriesOf;
        // The counts are taken from toAdd before anything is removed, so each trainee's count is
        // the number of entries that answering yes adds.
        for (const LogCsv::Entry& e : std::as_const(plan.toAdd))
            ++entriesOf[e.values.value(QStringLiteral("LikesToBeCalled")).toString()];
        QStringList named;
        for (const QString& trainee : std::as_const(newTrainees))
            named << QStringLiteral("%1 (%2 entries)").arg(trainee).arg(entriesOf.value(trainee));
        if (!AskYesNo(this,
                      QStringLiteral("These trainees of the file are not in the log: %1.\n\n"
                                     "Add them as new trainees, with their entries? No leaves "
                                     "their entries out.")
                          .arg(named.join(QStringLiteral(", "))),
                      QStringLiteral("New trainees?"))) {
            // Answering no moves every new trainee to leftOut; the trainees cannot be chosen one
            // by one.
            leftOut << newTrainees;
            newTrainees.clear();
        }
    }
    if (!leftOut.isEmpty()) {
        const QSet<QString> dropped(leftOut.cbegin(), leftOut.cend());
        // Entries are matched on LikesToBeCalled, the same value the counts used.
        plan.toAdd.removeIf([&](const LogCsv::Entry& e) {
            return dropped.contains(e.values.value(QStringLiteral("LikesToBeCalled")).toString());
        });
    }

    const QString name = QFileInfo(path).fileName();
    QStringList parts;
    parts << QStringLiteral("%1 holds %2 entries that can be read.")
                 .arg(name)
                 .arg(read.entries.size());
    if (plan.alreadyInLog > 0)
        parts << QStringLiteral("%1 of them are already in the log and are skipped.")
                     .arg(plan.alreadyInLog);
    if (!read.problems.isEmpty()) {
        // At most 15 problem lines are shown: with 20 problems, 15 lines and then "... and 5
        // more.".
        constexpr int shown = 15;
        QStringList lines = read.problems.mid(0, shown);
        if (read.problems.size() > shown)
            lines << QStringLiteral("... and %1 more.").arg(read.problems.size() - shown);
        parts << QStringLiteral("These lines cannot be read and are skipped:\n") +
                     lines.join(u'\n');
    }
    if (!plan.unknownExercises.isEmpty())
        parts << QStringLiteral("These exercises are not in the catalogue: %1.")
                     .arg(plan.unknownExercises.join(QStringLiteral(", ")));
    if (!leftOut.isEmpty())
        parts << QStringLiteral("The entries of %1 are left out: no such trainee is added.")
                     .arg(leftOut.join(QStringLiteral(", ")));
    if (!newTrainees.isEmpty())
        parts << QStringLiteral("These trainees are added: %1.")
                     .arg(newTrainees.join(QStringLiteral(", ")));
    // When nothing is left to add, the summary is shown as information and nothing is asked.
    if (plan.toAdd.isEmpty()) {
        parts << QStringLiteral("There is nothing to add to the log.");
        ShowInformation(this, parts.join(QStringLiteral("\n\n")));
        return;
    }
    parts << QStringLiteral("Add the %1 new entries to the log?").arg(plan.toAdd.size());
    if (!AskYesNo(this, parts.join(QStringLiteral("\n\n")), QStringLiteral("Import?")))
        return;
    // Only the values of each entry are passed on; the new trainees go with them in the same call.
    QList<QHash<QString, QVariant>> rows;
    rows.reserve(plan.toAdd.size());
    for (const LogCsv::Entry& entry : plan.toAdd)
        rows << entry.values;
    if (!Guarded(this,
                 QStringLiteral("An error occurred importing the exercise log. Nothing was added."),
                 [&] { AddExerciseLogRows(db, rows, newTrainees, Clock::today()); }))
        return;
    // The signal is sent only when the call also added trainees.
    if (!newTrainees.isEmpty())
        emit traineesAdded();
    // Reloading in the model's current order keeps the grid sorted as the user left it.
    loadGrid(m_model->orderBy());
    ShowInformation(this, QStringLiteral("%1 entries were added to the log.").arg(rows.size()));
}

// Escape and the close button come here, while OK goes through accept; the pending edit is dropped
// before the dialog closes.
void frmExercises::reject()
{
    // Closing drops an edit that was not applied.
    m_model->discard();
    QDialog::reject();
}
