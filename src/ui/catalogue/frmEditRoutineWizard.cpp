/*
 * Drives the edit-routine wizard on top of RoutineWizard, which supplies the programs page, the
 * day pages and their text, loadDays and dayEntries(). Page Choose lists routine names in
 * DayList's alphabetical order, with "(none)" among them. Entering page Description loads the
 * chosen routine's description and each day's programs, and stores its name in m_loaded. Finish
 * asks for confirmation and then replaces the routine named by m_loaded with the description and
 * dayEntries(). Only page Choose can be incomplete.
 */
#include "ui/catalogue/frmEditRoutineWizard.h"

#include "app/Guard.h"
#include "app/Helpers.h"
#include "app/NoneItem.h"
#include "app/Prompt.h"
#include "data/RoutineQueries.h"
#include "data/SharedTables.h"
#include "ui/main/RoutineTree.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// Pages 5 to 11, from FirstDay up to Closing, are the seven day pages. DrawPageText reaches them
// through dayOfPage.
enum Page
{
    Introduction = 1,
    Choose,
    Description,
    Programs,
    FirstDay,
    Closing = 12
};

} // namespace

frmEditRoutineWizard::frmEditRoutineWizard(QWidget* parent)
    : RoutineWizard(QStringLiteral("frmEditRoutineWizard"), QStringLiteral("Edit a routine"),
                    Closing, {Programs, FirstDay, DayList::Order::Alphabetical, true}, parent)
{
    setItemLoaded(false);
    setFinishEarly(true);
    setSlidePicture(1, slidePicture(QStringLiteral("icons/wizard-routine.svg")));
    setWindowHelpTopic(HelpTopic::EditRoutine);

    cboRoutineName = new QComboBox(pageContent(Choose));
    cboRoutineName->setObjectName(QStringLiteral("cboRoutineName"));
    cboRoutineName->setAccessibleName(QStringLiteral("Routine"));
    // Skipped while hidden, so filling the box in LoadRoutines does not update the buttons before
    // the window shows.
    connect(cboRoutineName, &QComboBox::currentIndexChanged, this, [this] {
        if (isVisible())
            UpdateWizardButtons();
    });
    auto* chooseLabel = new QLabel(QStringLiteral("&Routine:"), pageContent(Choose));
    chooseLabel->setBuddy(cboRoutineName);
    setPageColumn(Choose, {chooseLabel, cboRoutineName});

    txtDescription = buildDescriptionPage(Description);

    // The programs come from the base class and are read once here, before the routine names.
    CentreOverMainWindow(this);
    LoadPrograms();
    LoadRoutines();
}

void frmEditRoutineWizard::LoadRoutines()
{
    // A sorted list: "(none)" sorts among the names.
    QStringList names{NoneItem()};
    Guarded(this, QStringLiteral("An error occurred loading the routines."),
            [&] { names << RoutineNames(Tables().database()); });
    // If the names cannot be read, the box holds only "(none)".
    cboRoutineName->addItems(DayList::alphabetical(names));
    // The first entry in sorted order is selected, and it is not necessarily "(none)".
    cboRoutineName->setCurrentIndex(0);
}

QStringList frmEditRoutineWizard::DrawPageText(int n) const
{
    switch (n) {
    case Introduction:
        return {QStringLiteral("Each new trainee is assigned a workout routine."),
                QString(),
                QStringLiteral("The assigned routines can be edited, or customized, if they "),
                QStringLiteral("generally meet your workout needs."),
                QStringLiteral("Before editing a routine, you need to make sure"),
                QStringLiteral("that the exercises you use have already been created."),
                QStringLiteral("Also, the exercises you want as part of your routine should be "),
                QStringLiteral("grouped into 'programs'."),
                QString(),
                QString(),
                QStringLiteral("It is the programs that you use to build a workout routine.")};
    case Choose:
        return {QStringLiteral("Select the routine you want to change. "), QString(),
                QStringLiteral("Click on the name of the routine and press Next...")};
    case Description:
        return {QStringLiteral("Each routine includes a brief description."), QString(),
                QStringLiteral("The current description is...")};
    case Programs:
        return {QStringLiteral("Before you can edit a routine, you need to make sure that "),
                QStringLiteral("the programs you will need are already in the system."), QString(),
                QStringLiteral("Remember, 'programs' (like a chest program) are made up"),
                QStringLiteral(" of one or more exercises.")};
    case Closing:
        return {QStringLiteral("You are finished editing the routine."), QString(), QString(),
                QStringLiteral("Press the 'Finish' button to save the routine.")};
    default:
        break;
    }
    // Any page that is neither named above nor a day page, where dayOfPage gives 0, gets no text.
    if (const int d = dayOfPage(n))
        return dayPageText(d, d == 1);
    return {};
}

bool frmEditRoutineWizard::IsPageIncomplete(int n) const
{
    // Only page Choose can block Next; the description and day pages never do.
    return n == Choose && IsNoneItem(cboRoutineName->currentText());
}

void frmEditRoutineWizard::EnterWizardPage(int n)
{
    // The base's page handling runs first on every page; this wizard adds only the load on page
    // Description.
    RoutineWizard::EnterWizardPage(n);
    // Every entry to page Description, also by Back, reloads the routine chosen on page Choose
    // into the description and day pages.
    if (n == Description)
        loadRoutine();
}

void frmEditRoutineWizard::loadRoutine()
{
    const QString name = cboRoutineName->currentText();
    // "(none)" stands for no routine: there is nothing to load or to save.
    if (IsNoneItem(name))
        return;
    BusyPointer busy;
    // m_loaded and the loaded flag are set before the reads, so they hold even if the reads below
    // fail.
    m_loaded = name;
    setItemLoaded(true);
    // One list of programs per day, with day d at index d - 1.
    QList<QStringList> days(kDays);
    Guarded(this, QStringLiteral("An error occurred processing the routines."), [&] {
        Database& db = Tables().database();
        txtDescription->setPlainText(RoutineDescription(db, name).value_or(QString()));
        for (const RoutineRow& row : RoutineEntries(db, name)) {
            // Rows without a day or a program add nothing.
            if (row.day.isNull() || row.program.isNull())
                continue;
            // Days outside 1 to kDays are dropped. For example, a row for day 3 adds its program
            // to days[2].
            const int day = RoutineRowDay(row.day);
            if (day >= 1 && day <= kDays)
                days[day - 1] << row.program.toString();
        }
    });
    // Runs outside Guarded, so after a failed read it gets whatever days were gathered before the
    // failure.
    loadDays(days);
}

bool frmEditRoutineWizard::FinishWizard()
{
    // The routine loaded, even when another one has been picked on page 2
    // since without being loaded.
    const QString name = m_loaded;
    // Nothing has been loaded, or only "(none)", so there is nothing to save.
    if (name.isEmpty() || IsNoneItem(name))
        return false;
    BusyPointer busy;
    // Declining answers true, as a successful save does, without writing anything.
    if (!AskYesNo(this,
                  QStringLiteral("Do you want to change the ") + name + QStringLiteral(" routine?"),
                  QStringLiteral("Update routine?")))
        return true;
    // Nothing is changed on failure: the wizard stays open with every entry.
    if (!Guarded(this,
                 QStringLiteral("An error occurred creating the '") + name +
                     QStringLiteral("' routine."),
                 [&] {
                     // The routine's rows are replaced by the day entries gathered from the day
                     // pages.
                     ReplaceRoutine(Tables().database(), name, txtDescription->toPlainText(),
                                    dayEntries());
                 }))
        return false;
    ShowInformation(this, QStringLiteral("The routine '") + name +
                              QStringLiteral("' has been successfully changed."));
    // Emitted only after ReplaceRoutine returned without failing.
    emit routineSaved(name);
    return true;
}
