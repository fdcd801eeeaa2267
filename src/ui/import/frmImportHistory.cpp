/*
 * Runs a four-page wizard that imports another app's exported workout history into one trainee's
 * exercise log. Leaving the file page reads the file with readFile, which lists the file's
 * exercises in m_foreign and seeds m_decisions from the choices remembered for that app's format.
 * On the map page, showDecision copies the selected exercise's decision into the controls, and
 * takeDecision copies the controls back into m_decisions. Entering the preview page runs Prepare
 * into m_prepared, and Finish writes m_prepared with a progress callback that lets Cancel, Esc or
 * a close request stop it. After a successful write the decisions are saved for the next import
 * from the same format.
 */
#include "ui/import/frmImportHistory.h"

#include "app/DataFolder.h"
#include "app/Guard.h"
#include "app/HelpTopics.h"
#include "app/Helpers.h"
#include "app/Hourglass.h"
#include "app/NoneItem.h"
#include "app/ProgramDirectory.h"
#include "app/Prompt.h"
#include "app/Units.h"
#include "data/ExerciseLogQueries.h"
#include "data/SharedTables.h"
#include "data/TraineeQueries.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

using namespace HistoryImport;

namespace {

// Returns the same widget it was given, so a widget can be created, named and stored in one
// expression.
template <typename T> T* named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

frmImportHistory::frmImportHistory(const QString& trainee, QWidget* parent)
    : WizardFrame(QStringLiteral("frmImportHistory"), QStringLiteral("Import History"), PageCount,
                  parent)
{
    // Held for the whole constructor, so it covers building the pages and loading the lists from
    // the database.
    BusyPointer busy;
    setSlidePicture(1, slidePicture(QStringLiteral("icons/wizard-exercise.svg")));
    setWindowHelpTopic(HelpTopic::ImportHistory);
    CentreOverMainWindow(this);

    // 1: the file and the trainee.
    QWidget* filePage = pageContent(FilePage);
    txtFile = named(new QLineEdit(filePage), "txtFile");
    txtFile->setAccessibleName(QStringLiteral("File"));
    watchTextBox(txtFile);
    cmdBrowse = named(new QPushButton(QStringLiteral("B&rowse..."), filePage), "cmdBrowse");
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { browse(); });
    cboTrainee = named(new QComboBox(filePage), "cboTrainee");
    cboTrainee->setAccessibleName(QStringLiteral("Trainee"));
    chkWarmups =
        named(new QCheckBox(QStringLiteral("Include &warm-up sets"), filePage), "chkWarmups");
    auto* lblFile = named(new QLabel(QStringLiteral("Fi&le:"), filePage), "lblFile");
    lblFile->setBuddy(txtFile);
    auto* lblTrainee = named(new QLabel(QStringLiteral("&Trainee:"), filePage), "lblTrainee");
    lblTrainee->setBuddy(cboTrainee);
    auto* fileGrid = new QGridLayout;
    fileGrid->addWidget(lblFile, 0, 0);
    fileGrid->addWidget(txtFile, 0, 1);
    fileGrid->addWidget(cmdBrowse, 0, 2);
    fileGrid->addWidget(lblTrainee, 1, 0);
    fileGrid->addWidget(cboTrainee, 1, 1, 1, 2);
    fileGrid->addWidget(chkWarmups, 2, 1, 1, 2);
    fileGrid->setColumnStretch(1, 1);
    auto* fileColumn = new QVBoxLayout(filePage);
    fileColumn->setContentsMargins(0, 0, 0, 0);
    fileColumn->addLayout(fileGrid);
    fileColumn->addStretch(1);
    // Reruns the button check because IsPageIncomplete needs a trainee before the file page can be
    // left.
    connect(cboTrainee, &QComboBox::currentIndexChanged, this, [this] { UpdateWizardButtons(); });

    // 2: the exercises.
    QWidget* mapPage = pageContent(MapPage);
    lstForeign = named(new QListWidget(mapPage), "lstForeign");
    lstForeign->setAccessibleName(QStringLiteral("Exercises of the file"));
    lstForeign->setMinimumWidth(280);
    auto* lblForeign =
        named(new QLabel(QStringLiteral("Exercises &of the file:"), mapPage), "lblForeign");
    lblForeign->setBuddy(lstForeign);
    optExercise = named(new QRadioButton(QStringLiteral("Lo&g as:"), mapPage), "optExercise");
    cboExercise = named(new QComboBox(mapPage), "cboExercise");
    cboExercise->setAccessibleName(QStringLiteral("Liftwise exercise"));
    cboExercise->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    optCreate =
        named(new QRadioButton(QStringLiteral("&Create a new exercise"), mapPage), "optCreate");
    cboMuscleGroup = named(new QComboBox(mapPage), "cboMuscleGroup");
    cboMuscleGroup->addItems(MuscleGroups());
    auto* lblMuscleGroup =
        named(new QLabel(QStringLiteral("&Muscle group:"), mapPage), "lblMuscleGroup");
    lblMuscleGroup->setBuddy(cboMuscleGroup);
    cboEquipment = named(new QComboBox(mapPage), "cboEquipment");
    auto* lblEquipment = named(new QLabel(QStringLiteral("E&quipment:"), mapPage), "lblEquipment");
    lblEquipment->setBuddy(cboEquipment);
    optSkip = named(new QRadioButton(QStringLiteral("&Skip"), mapPage), "optSkip");
    auto* choice = new QGridLayout;
    choice->addWidget(optExercise, 0, 0, 1, 2);
    choice->addWidget(cboExercise, 1, 0, 1, 2);
    choice->addWidget(optCreate, 2, 0, 1, 2);
    choice->addWidget(lblMuscleGroup, 3, 0);
    choice->addWidget(cboMuscleGroup, 3, 1);
    choice->addWidget(lblEquipment, 4, 0);
    choice->addWidget(cboEquipment, 4, 1);
    choice->addWidget(optSkip, 5, 0, 1, 2);
    choice->setRowStretch(6, 1);
    auto* mapRow = new QHBoxLayout;
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(lblForeign);
    listColumn->addWidget(lstForeign, 1);
    mapRow->addLayout(listColumn, 1);
    mapRow->addLayout(choice);
    auto* mapColumn = new QVBoxLayout(mapPage);
    mapColumn->setContentsMargins(0, 0, 0, 0);
    mapColumn->addLayout(mapRow);
    connect(lstForeign, &QListWidget::currentRowChanged, this, [this] { showDecision(); });
    // Auto-exclusive radio buttons send toggled(false) to the one switched off and toggled(true)
    // to the one switched on, so acting only on `on` records each change once.
    for (QRadioButton* option : {optExercise, optCreate, optSkip})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                takeDecision();
        });
    // showDecision fills these boxes and so fires these signals too; takeDecision ignores them
    // while m_loadingDecision is set.
    for (QComboBox* box : {cboExercise, cboMuscleGroup, cboEquipment})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { takeDecision(); });

    // 3: the preview.
    txtPreview = named(new QPlainTextEdit(pageContent(PreviewPage)), "txtPreview");
    txtPreview->setReadOnly(true);
    txtPreview->setAccessibleName(QStringLiteral("What the import does"));
    txtPreview->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtPreview->setMinimumSize(420, 150);
    setPageColumn(PreviewPage, {txtPreview}, false);

    // 4: the write.
    QWidget* finishPage = pageContent(FinishPage);
    lblFinish = named(new QLabel(finishPage), "lblFinish");
    lblFinish->setWordWrap(true);
    prgImport = named(new QProgressBar(finishPage), "prgImport");
    prgImport->setAccessibleName(QStringLiteral("Import progress"));
    prgImport->setRange(0, 100);
    prgImport->setValue(0);
    cmdCancel = named(new QPushButton(QStringLiteral("Canc&el"), finishPage), "cmdCancel");
    cmdCancel->setEnabled(false);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cancelWrite(); });
    auto* cancelRow = new QHBoxLayout;
    cancelRow->addWidget(prgImport, 1);
    cancelRow->addWidget(cmdCancel);
    auto* finishColumn = new QVBoxLayout(finishPage);
    finishColumn->setContentsMargins(0, 0, 0, 0);
    finishColumn->addWidget(lblFinish);
    finishColumn->addLayout(cancelRow);
    finishColumn->addStretch(1);

    Database& db = Tables().database();
    Guarded(this, QStringLiteral("An error occurred loading the trainees and exercises."), [&] {
        cboTrainee->addItems(TraineeNames(Tables()));
        // findText gives -1 when the given trainee isn't listed; std::max turns that into the
        // first trainee.
        cboTrainee->setCurrentIndex(std::max(0, cboTrainee->findText(trainee)));
        // The none entry sits at index 0, and takeDecision and showDecision both read index 0 as
        // "no equipment".
        cboEquipment->addItem(NoneItem());
        cboEquipment->addItems(EquipmentNames(db));
        // The catalogue is loaded here, before any file is read, because readFile needs it to seed
        // the first decisions.
        m_catalogue = Catalogue(CatalogueExerciseNames(db));
    });
}

QStringList frmImportHistory::DrawPageText(int n) const
{
    switch (n) {
    case FilePage:
        return {QStringLiteral("Choose the file another workout app exported (Strong, Hevy or "
                               "FitNotes) and the trainee whose log receives it.")};
    case MapPage:
        // m_history.format is only set after readFile succeeds, which happens before this page can
        // be reached.
        return {QStringLiteral("This is a %1 export. Choose what becomes of each of its "
                               "exercises; your choices are remembered for the next import "
                               "from %1.")
                    .arg(FormatName(m_history.format))};
    case PreviewPage:
        return {QStringLiteral("This is what the import will do. Nothing is written before "
                               "you press Finish.")};
    case FinishPage:
        return {QStringLiteral("Press Finish to add the entries to the log. Cancel stops the "
                               "import and leaves the log as it was.")};
    }
    return {};
}

bool frmImportHistory::IsPageIncomplete(int n) const
{
    // The preview and finish pages count as incomplete while the plan has nothing to add, so an
    // import with no new entries can't go on. The map page is never incomplete.
    if (n == FilePage)
        return txtFile->text().trimmed().isEmpty() || cboTrainee->currentText().isEmpty();
    if (n == PreviewPage || n == FinishPage)
        return m_prepared.plan.toAdd.isEmpty();
    return false;
}

bool frmImportHistory::CheckPageBeforeNext(int n)
{
    // The file is read when leaving page 1, so an unreadable or empty file keeps the user on that
    // page.
    if (n == FilePage)
        return readFile();
    return true;
}

void frmImportHistory::EnterWizardPage(int n)
{
    // fillForeignList leaves no row selected, so the first visit selects row 0 and the decision
    // controls are enabled.
    if (n == MapPage && lstForeign->currentRow() < 0 && lstForeign->count() > 0)
        lstForeign->setCurrentRow(0);
    // The plan is rebuilt on every entry, so changes made after going Back are included.
    if (n == PreviewPage) {
        BusyPointer busy;
        Options options;
        options.includeWarmups = chkWarmups->isChecked();
        options.poundsInLog = Units::current().usWeights;
        options.milesInLog = Units::current().usMeasures;
        // Cleared before Prepare runs, so if Prepare fails the plan is empty and the page stays
        // incomplete.
        m_prepared = Prepared();
        Guarded(this, QStringLiteral("An error occurred reading the exercise log."), [&] {
            m_prepared = Prepare(Tables().database(), cboTrainee->currentText(), m_history,
                                 m_decisions, options);
        });
        txtPreview->setPlainText(previewText());
        UpdateWizardButtons();
    }
    if (n == FinishPage) {
        lblFinish->setText(QStringLiteral("%1 entries will be added to the log of %2.")
                               .arg(m_prepared.plan.toAdd.size())
                               .arg(cboTrainee->currentText()));
        prgImport->setValue(0);
    }
}

void frmImportHistory::browse()
{
    // Starts in the home folder when the box is empty, otherwise in the folder of the path already
    // typed. A cancelled dialog returns an empty path and leaves the box as it was.
    const QString path = Prompt::current().openFileName(
        this, QStringLiteral("Import the history of another app"),
        txtFile->text().isEmpty() ? QDir::homePath() : QFileInfo(txtFile->text()).path(),
        QStringLiteral("CSV files (*.csv *.txt);;All files (*)"));
    if (!path.isEmpty())
        txtFile->setText(QDir::toNativeSeparators(path));
}

bool frmImportHistory::readFile()
{
    const QString path = QDir::fromNativeSeparators(txtFile->text().trimmed());
    // Going Back and then Next on the same file returns early without reading it again, so choices
    // made on the map page are kept. A different path replaces all decisions with the remembered
    // ones.
    if (path == m_readPath && m_history.error.isEmpty())
        return true; // read already; the choices made stay
    BusyPointer busy;
    HistoryFile history = ReadHistory(path);
    // A failed read or a file with no sets returns before m_history is touched, so an earlier good
    // read stays in place.
    if (!history.error.isEmpty()) {
        ShowError(this, QStringLiteral("%1 cannot be imported.\n\n%2")
                            .arg(QFileInfo(path).fileName(), history.error));
        txtFile->setFocus();
        return false;
    }
    if (history.sets.isEmpty()) {
        ShowInformation(
            this, QStringLiteral("%1 holds no sets to import.").arg(QFileInfo(path).fileName()));
        return false;
    }
    m_history = std::move(history);
    m_readPath = path;
    m_foreign = ForeignExercises(m_history);
    m_decisions =
        FirstDecisions(m_foreign, m_catalogue,
                       RememberedChoices(ProgramDirectory::dataFile(RememberedChoicesFileName()),
                                         m_history.format),
                       false);
    fillForeignList();
    return true;
}

QString frmImportHistory::foreignItemText(const ForeignExercise& e) const
{
    // Builds the list text, e.g. "Squat (3 rows) → Back Squat" or "Plank (1 row) → skipped".
    const Decision d = m_decisions.value(e.key);
    QString target;
    switch (d.kind) {
    case Decision::Kind::Exercise:
        target = d.exercise;
        break;
    case Decision::Kind::Create:
        target = QStringLiteral("new exercise");
        break;
    case Decision::Kind::Skip:
        target = QStringLiteral("skipped");
        break;
    }
    const QString rows =
        e.rows == 1 ? QStringLiteral("1 row") : QStringLiteral("%1 rows").arg(e.rows);
    return QStringLiteral("%1 (%2) \u2192 %3").arg(e.name, rows, target);
}

// Each list row has the same index as its exercise in m_foreign; showDecision and takeDecision
// depend on that.
void frmImportHistory::fillForeignList()
{
    lstForeign->clear();
    for (const ForeignExercise& e : m_foreign)
        lstForeign->addItem(foreignItemText(e));
    lstForeign->setCurrentRow(-1);
}

void frmImportHistory::showDecision()
{
    const int row = lstForeign->currentRow();
    // Every decision control is disabled while no valid row is selected.
    const bool chosen = row >= 0 && row < m_foreign.size();
    for (QWidget* w : std::initializer_list<QWidget*>{optExercise, cboExercise, optCreate,
                                                      cboMuscleGroup, cboEquipment, optSkip})
        w->setEnabled(chosen);
    if (!chosen)
        return;
    const ForeignExercise& e = m_foreign[row];
    const Decision d = m_decisions.value(e.key);
    // Blocks takeDecision while the controls are refilled. Otherwise the signals from the
    // half-filled boxes would overwrite the stored decision.
    m_loadingDecision = true;
    // The closest names first, then the whole catalogue.
    cboExercise->clear();
    // The exact catalogue match comes first, then the closest names without duplicates, then a
    // separator and the whole catalogue sorted without regard to case. Index 0 is therefore the
    // best suggestion.
    QStringList offered;
    if (const std::optional<QString> match = m_catalogue.match(e.name))
        offered << *match;
    for (const QString& name : m_catalogue.closest(e.name))
        if (!offered.contains(name))
            offered << name;
    cboExercise->addItems(offered);
    cboExercise->insertSeparator(cboExercise->count());
    QStringList all = m_catalogue.names();
    all.sort(Qt::CaseInsensitive);
    cboExercise->addItems(all);
    if (d.kind == Decision::Kind::Exercise)
        cboExercise->setCurrentIndex(std::max(0, cboExercise->findText(d.exercise)));
    else
        cboExercise->setCurrentIndex(0);
    // Create decisions keep their own group and equipment. For any other decision these are
    // guessed from the foreign name, so picking Create starts from a guess.
    const QString group =
        d.kind == Decision::Kind::Create ? d.muscleGroup : GuessMuscleGroup(e.name, e.cardioLike);
    cboMuscleGroup->setCurrentIndex(std::max(0, cboMuscleGroup->findText(group)));
    const QString equipment =
        d.kind == Decision::Kind::Create ? d.equipment : EquipmentFromName(e.name);
    cboEquipment->setCurrentIndex(
        equipment.isEmpty() ? 0 : std::max(0, cboEquipment->findText(equipment)));
    (d.kind == Decision::Kind::Exercise ? optExercise
     : d.kind == Decision::Kind::Create ? optCreate
                                        : optSkip)
        ->setChecked(true);
    m_loadingDecision = false;
}

void frmImportHistory::takeDecision()
{
    const int row = lstForeign->currentRow();
    if (m_loadingDecision || row < 0 || row >= m_foreign.size())
        return;
    const ForeignExercise& e = m_foreign[row];
    Decision d;
    // "Log as" with an empty exercise name falls through to Skip, because optCreate isn't checked
    // in that case.
    if (optExercise->isChecked() && !cboExercise->currentText().isEmpty()) {
        d.kind = Decision::Kind::Exercise;
        d.exercise = cboExercise->currentText();
    } else if (optCreate->isChecked()) {
        d.kind = Decision::Kind::Create;
        // A new exercise takes the foreign exercise's name. Equipment index 0 (none) is stored as
        // an empty string.
        d.exercise = e.name;
        d.muscleGroup = cboMuscleGroup->currentText();
        d.equipment = cboEquipment->currentIndex() > 0 ? cboEquipment->currentText() : QString();
    } else {
        d.kind = Decision::Kind::Skip;
    }
    m_decisions.insert(e.key, d);
    // The row's text is refreshed so the arrow target shows the new decision.
    lstForeign->item(row)->setText(foreignItemText(e));
}

QString frmImportHistory::previewText() const
{
    return PreviewLines(
               QFileInfo(m_readPath).fileName(), m_history, m_prepared,
               [](const QDate& date) { return QLocale().toString(date, QLocale::ShortFormat); })
        .join(u'\n');
}

bool frmImportHistory::FinishWizard()
{
    // Returning false keeps the wizard open when there is nothing to write.
    if (m_prepared.plan.toAdd.isEmpty())
        return false;
    const QString trainee = cboTrainee->currentText();
    m_writing = true;
    m_cancelled = false;
    // Only Cancel answers while the rows are written.
    QList<bool> enabled;
    // The five wizard buttons are disabled and their states saved, then restored after the write,
    // whatever its outcome.
    for (int i = 0; i < 5; ++i) {
        enabled << cmdWizard(i)->isEnabled();
        cmdWizard(i)->setEnabled(false);
    }
    cmdCancel->setEnabled(true);
    cmdCancel->setFocus();
    bool written = false;
    const bool ran = Guarded(
        this, QStringLiteral("An error occurred importing the history. Nothing was added."), [&] {
            written = Write(Tables().database(), trainee, m_prepared,
                            [this](qsizetype done, qsizetype total) {
                                // Percent done, e.g. 37 of 150 gives 3700 / 150 = 24. A total of
                                // zero shows 100.
                                prgImport->setValue(total > 0 ? int(done * 100 / total) : 100);
                                emit writeProgress(done, total);
                                // Lets the Cancel click, Esc and close requests run during the
                                // write. They set m_cancelled, and returning false asks Write to
                                // stop.
                                QCoreApplication::processEvents();
                                return !m_cancelled;
                            });
        });
    m_writing = false;
    cmdCancel->setEnabled(false);
    for (int i = 0; i < 5; ++i)
        cmdWizard(i)->setEnabled(enabled.at(i));
    UpdateWizardButtons();
    // ran is false when Guarded caught an error, and written is false when the write was
    // cancelled.
    if (!ran)
        return false;
    if (!written) {
        prgImport->setValue(0);
        ShowInformation(this, QStringLiteral("The import was cancelled. Nothing was added."));
        return false;
    }
    // nameSize stays 0 if reading the catalogue fails, and is then passed to ChoicesToRemember as
    // it is.
    int nameSize = 0;
    Guarded(this, QStringLiteral("An error occurred reading the exercise catalogue."),
            [&] { nameSize = ExerciseNameSize(Tables().database()); });
    const QString choices = ProgramDirectory::dataFile(RememberedChoicesFileName());
    // The choices file is made private only when RememberChoices reports that it was written.
    if (RememberChoices(choices, m_history.format, ChoicesToRemember(m_decisions, nameSize)))
        DataFolder::keepPrivate(choices);
    ShowInformation(this, QStringLiteral("%1 entries were added to the log of %2.")
                              .arg(m_prepared.plan.toAdd.size())
                              .arg(trainee));
    emit historyImported(trainee);
    return true;
}

void frmImportHistory::reject()
{
    // Esc during the write cancels it.
    if (m_writing) {
        // The flag is read at Write's next progress callback; the window stays open until the
        // write returns.
        m_cancelled = true;
        return;
    }
    WizardFrame::reject();
}

void frmImportHistory::closeEvent(QCloseEvent* event)
{
    if (m_writing) {
        m_cancelled = true;
        // Closing the window is refused during the write and turned into a cancel, so the dialog
        // can't disappear while its callback is still running.
        event->ignore();
        return;
    }
    WizardFrame::closeEvent(event);
}
