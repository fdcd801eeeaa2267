/*
 * Builds the new-routine wizard on RoutineWizard. This class adds the name and description pages,
 * the fixed text of each page and the Finish step. The program list, the week page and the day
 * pages come from the base, which is given the Programs and FirstDay page numbers and
 * DayList::Order::Added. Pages whose number dayOfPage maps to a day take their text from
 * dayPageText. Finish checks for an existing routine of that name and, when there is none, adds
 * the name, the description and dayEntries() in one guarded call, then emits routineSaved.
 */
#include "ui/catalogue/frmRoutineWizard.h"

#include "app/Guard.h"
#include "app/Helpers.h"
#include "app/NoneItem.h"
#include "app/Prompt.h"
#include "data/RoutineQueries.h"
#include "data/SharedTables.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// FirstDay is 6 and Closing is 13, so pages 6 to 12 are the seven day pages.
enum Page
{
    Introduction = 1,
    Name,
    Description,
    Programs,
    Week,
    FirstDay,
    Closing = 13
};

} // namespace

frmRoutineWizard::frmRoutineWizard(QWidget* parent)
    : RoutineWizard(QStringLiteral("frmRoutineWizard"), QStringLiteral("New routine"), Closing,
                    {Programs, FirstDay, DayList::Order::Added, false}, parent)
{
    setSlidePicture(1, slidePicture(QStringLiteral("icons/wizard-routine.svg")));
    setWindowHelpTopic(HelpTopic::NewRoutine);

    txtRoutineName = new QLineEdit(pageContent(Name));
    txtRoutineName->setObjectName(QStringLiteral("txtRoutineName"));
    txtRoutineName->setAccessibleName(QStringLiteral("Routine name"));
    watchTextBox(txtRoutineName);
    // The "&m" makes Alt+M a shortcut, and setBuddy sends it to the name box.
    auto* nameLabel = new QLabel(QStringLiteral("Routine na&me:"), pageContent(Name));
    nameLabel->setBuddy(txtRoutineName);
    setPageColumn(Name, {nameLabel, txtRoutineName});

    // buildDescriptionPage comes from RoutineWizard and returns the box it puts on the Description
    // page.
    txtDescription = buildDescriptionPage(Description);

    CentreOverMainWindow(this);
    // A name the routine table could not hold is never typed; without the
    // size, the engine tells at Finish.
    Guarded(
        [this] {
            // A size of 0 or less leaves the name box without a length limit.
            if (const int size = RoutineNameSize(Tables().database()); size > 0)
                txtRoutineName->setMaxLength(size);
        },
        {});
    // LoadPrograms and NewRoutine come from RoutineWizard and run only after every page's widgets
    // exist.
    LoadPrograms();
    NewRoutine();
}

QStringList frmRoutineWizard::DrawPageText(int n) const
{
    switch (n) {
    case Introduction:
        return {QStringLiteral("Each new trainee is assigned a workout routine."),
                QString(),
                QStringLiteral("The assigned routines can be edited, or customized, if they "),
                QStringLiteral("generally meet your workout needs."),
                QString(),
                QStringLiteral("You can create and use a new routine when none of the "),
                QStringLiteral("existing routines closely match your workouts."),
                QString(),
                QString(),
                QStringLiteral("Before creating a new routine, you need to make sure"),
                QStringLiteral("that the exercises you use have already been created."),
                QStringLiteral("Also, the exercises you want as part of your routine should be "),
                QStringLiteral("grouped into 'programs'."),
                QString(),
                QString(),
                QStringLiteral("It is the programs that you use to build a workout routine.")};
    case Name:
        return {QStringLiteral("You need to assign a name to the new routine. "), QString(),
                QStringLiteral("Enter the name of the routine...")};
    case Description:
        return {QStringLiteral("You should also enter a brief description of the routine."),
                QString(), QStringLiteral("Enter a description and then press the Next button...")};
    case Programs:
        return {QStringLiteral("Before you can build a routine, you need to make sure that "),
                QStringLiteral("the programs you will need are already in the system."), QString(),
                QStringLiteral("Remember, 'programs' (like a chest program) are made up"),
                QStringLiteral(" of one or more exercises.")};
    case Week:
        return {QStringLiteral("Liftwise uses a one week cycle to organize routines."),
                QString(),
                QString(),
                QStringLiteral("For example, you may want to organize your workouts "),
                QStringLiteral("along the following lines..."),
                QString(),
                QStringLiteral("\tDay 1 and 4...chest, back, shoulders"),
                QString(),
                QStringLiteral("\tDay 2 and 5...legs, arms"),
                QString(),
                QStringLiteral("\tDay 3 and 6...cardiovascular"),
                QString(),
                QStringLiteral("\tDay 7...off")};
    case Closing:
        return {QStringLiteral("You are finished building your routine."), QString(), QString(),
                QStringLiteral("Press the 'Finish' button to save the new routine.")};
    default:
        break;
    }
    // dayOfPage gives 0 for pages that are not day pages. Those pages get no text.
    if (const int d = dayOfPage(n))
        return dayPageText(d, true);
    return {};
}

bool frmRoutineWizard::IsPageIncomplete(int n) const
{
    // Unlike the program wizard, the description may not be empty here. The Programs, Week and day
    // pages are never incomplete.
    if (n == Name)
        return txtRoutineName->text().isEmpty();
    if (n == Description)
        return txtDescription->toPlainText().isEmpty();
    return false;
}

bool frmRoutineWizard::CheckPageBeforeNext(int n)
{
    // "(none)" in the lists of routines means no routine.
    if (n != Name || !IsNoneItem(txtRoutineName->text()))
        return true;
    ShowInformation(this, NoneItemRefusedMessage());
    txtRoutineName->setFocus();
    txtRoutineName->selectAll();
    return false;
}

bool frmRoutineWizard::FinishWizard()
{
    BusyPointer busy;
    const QString name = txtRoutineName->text();
    Database& db = Tables().database();
    bool taken = false;
    // Nothing is written on failure: the wizard stays open with every entry.
    if (!Guarded(this,
                 QStringLiteral("An error occurred creating the '") + name +
                     QStringLiteral("' routine."),
                 [&] {
                     // The existence check and the add share one guarded call, so a taken name
                     // writes nothing. The duplicate message comes after Guarded returns true.
                     taken = RoutineNameExists(db, name);
                     if (!taken)
                         AddRoutine(db, name, txtDescription->toPlainText(), dayEntries());
                 }))
        return false;
    if (taken) {
        ShowInformation(this, QStringLiteral("There is already a routine called '") + name +
                                  QStringLiteral("'.\n\nGive the routine a different name "
                                                 "and try again."));
        return false;
    }
    ShowInformation(this, QStringLiteral("The routine '") + name +
                              QStringLiteral("' has been successfully created.\n\nTo use the new "
                                             "routine, you need to assign it to a trainee."));
    // Emitted only after the routine was written and the user was told.
    emit routineSaved(name);
    return true;
}
