/*
 * Drives the edit-program wizard. The constructor fills the program box, with "(none)" first, and
 * both exercise lists once. Entering page AllExercises loads the named program's description and
 * exercises and records the name in m_loaded. Finish writes the description and ProgramListFrame's
 * exercises back under m_loaded, not under whatever the box shows by then. Page Name cannot be
 * passed while "(none)" is chosen. The Exercises and Description pages stay incomplete while the
 * program is empty or the description does not fit.
 */
#include "ui/catalogue/frmEditProgramWizard.h"

#include "app/Guard.h"
#include "app/Helpers.h"
#include "app/NoneItem.h"
#include "app/Prompt.h"
#include "data/ExerciseQueries.h"
#include "data/ProgramQueries.h"
#include "data/SharedTables.h"
#include "ui/catalogue/ExercisePages.h"
#include "ui/catalogue/ProgramListFrame.h"
#include "ui/catalogue/frmProgramWizard.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace ProgramRules;

namespace {

// Page numbers count from 1. Closing, 6, is also the page count passed to WizardFrame.
enum Page
{
    Introduction = 1,
    Name,
    AllExercises,
    Exercises,
    Description,
    Closing
};

} // namespace

frmEditProgramWizard::frmEditProgramWizard(QWidget* parent)
    : WizardFrame(QStringLiteral("frmEditProgramWizard"), QStringLiteral("Edit programs"), Closing,
                  parent)
{
    CentreOverMainWindow(this);
    setFinishEarly(true);
    setItemLoaded(false);
    setSlidePicture(1, slidePicture(QStringLiteral("icons/wizard-program.svg")));
    setWindowHelpTopic(HelpTopic::Programs);

    auto* nameLabel = new QLabel(QStringLiteral("&Program:"), pageContent(Name));
    cboProgramName = new QComboBox(pageContent(Name));
    cboProgramName->setObjectName(QStringLiteral("cboProgramName"));
    cboProgramName->setAccessibleName(QStringLiteral("Program"));
    cboProgramName->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    nameLabel->setBuddy(cboProgramName);
    // Skipped while hidden, so filling the box in LoadPrograms does not update the buttons before
    // the window shows.
    connect(cboProgramName, &QComboBox::currentIndexChanged, this, [this] {
        if (isVisible())
            UpdateWizardButtons();
    });
    setPageColumn(Name, {nameLabel, cboProgramName});

    lstExercises0 = new QListWidget(pageContent(AllExercises));
    lstExercises0->setObjectName(QStringLiteral("lstExercises0"));
    lstExercises0->setAccessibleName(QStringLiteral("Exercises"));
    lstExercises0->setUniformItemSizes(true);
    ShowRows(lstExercises0, 6);
    setPageColumn(AllExercises, {lstExercises0});

    m_list = new ProgramListFrame(true, pageContent(Exercises));
    // Any change to the program's exercises re-checks whether page Exercises is complete.
    connect(m_list, &ProgramListFrame::changed, this, [this] {
        if (isVisible())
            UpdateWizardButtons();
    });
    setPageColumn(Exercises, {m_list}, false);

    // MakeDescriptionPage returns the text box and hands back the length label through
    // lblDescriptionLength.
    txtDescription = MakeDescriptionPage(this, pageContent(Description), &lblDescriptionLength);

    // Both lists are read once here, not on page entry, so items added while the wizard is open do
    // not appear.
    LoadPrograms();
    LoadExercises();
}

void frmEditProgramWizard::LoadPrograms()
{
    BusyPointer busy;
    cboProgramName->clear();
    // "(none)" stays first even when the names cannot be read, and it keeps page Name incomplete.
    cboProgramName->addItem(NoneItem());
    Guarded(this, LoadNamesErrorMessage(),
            [this] { cboProgramName->addItems(Sorted(ProgramNames(Tables().database()))); });
    cboProgramName->setCurrentIndex(0);
}

void frmEditProgramWizard::LoadExercises()
{
    QStringList exercises;
    Guarded(this, QStringLiteral("An error occurred loading the exercises."),
            [&] { exercises = ExerciseNickNames(Tables().database()); });
    // The same names feed the plain list on page AllExercises and the choices of the program list.
    FillAvailableList(lstExercises0, exercises);
    m_list->setAvailable(exercises);
}

bool frmEditProgramWizard::noneChosen() const
{
    return IsNoneItem(cboProgramName->currentText());
}

QStringList frmEditProgramWizard::DrawPageText(int n) const
{
    // m_loaded is empty until a program is loaded, so the page text can tell the two states apart.
    return EditPageText(n, m_loaded);
}

bool frmEditProgramWizard::IsPageIncomplete(int n) const
{
    switch (n) {
    case Name:
        return noneChosen();
    case Exercises:
        return m_list->program().isEmptyProgram();
    case Description:
        return !DescriptionFits(txtDescription->toPlainText());
    default:
        return false;
    }
}

bool frmEditProgramWizard::CheckPageBeforeNext(int n)
{
    // Next from page Name is refused while "(none)" is chosen; every other page passes.
    return n != Name || !noneChosen();
}

void frmEditProgramWizard::EnterWizardPage(int n)
{
    // Only page AllExercises loads. Entering it again after choosing another program reloads and
    // replaces m_loaded.
    if (n != AllExercises)
        return;
    BusyPointer busy;
    const QString name = cboProgramName->currentText();
    Database& db = Tables().database();
    Guarded(this, QStringLiteral("An error occurred loading the program."), [&] {
        // Both reads come before any widget is touched. If either fails, the pages, m_loaded and
        // the loaded flag keep the previous program.
        const std::optional<QString> description = ProgramDescription(db, name);
        const QStringList exercises = ProgramExercises(db, name);
        // A program without a stored description shows an empty box.
        txtDescription->setPlainText(description.value_or(QString()));
        m_list->setProgramExercises(exercises);
        m_loaded = name;
        setItemLoaded(true);
    });
}

bool frmEditProgramWizard::FinishWizard()
{
    BusyPointer busy;
    // No program loaded yet, so there is nothing to update.
    if (m_loaded.isEmpty())
        return false;
    if (m_list->program().isEmptyProgram()) {
        // "(none)" marks a program without exercises; such a program is not saved.
        ShowInformation(this, EmptyProgramMessage());
        return false;
    }
    // Declining answers true, as a successful save does, without writing anything.
    if (!AskYesNo(this, UpdateQuestion(), UpdateQuestionTitle()))
        return true;
    // Nothing is changed on failure: the wizard stays open with every entry.
    if (!Guarded(this, SaveErrorMessage(), [this] {
            // Saves under m_loaded, whatever the box on page Name shows now.
            UpdateProgram(Tables().database(), m_loaded, txtDescription->toPlainText(),
                          m_list->program().exercises());
        }))
        return false;
    ShowInformation(this, ChangedMessage(m_loaded));
    // Emitted only after UpdateProgram returned without failing.
    emit programChanged(m_loaded);
    return true;
}
