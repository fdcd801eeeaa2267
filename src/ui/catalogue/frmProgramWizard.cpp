/*
 * Builds the new-program wizard and decides when it may move on and finish. The pages are a name
 * box, muscle-group option buttons, a list of the chosen group's exercises, a ProgramListFrame
 * that holds the program's exercises, and a description box with a character count. Clicking a
 * group runs LoadExercises, which fills both exercise lists with that group's exercises. Finish
 * checks the name again, looks for a program with the same name and adds the program only when
 * there is none, inside one guarded call. After adding, it emits programAdded.
 */
#include "ui/catalogue/frmProgramWizard.h"

#include "app/Guard.h"
#include "app/Helpers.h"
#include "app/NoneItem.h"
#include "app/Prompt.h"
#include "data/ExerciseQueries.h"
#include "data/ProgramQueries.h"
#include "data/SharedTables.h"
#include "ui/catalogue/ExercisePages.h"
#include "ui/catalogue/ExerciseRules.h"
#include "ui/catalogue/ProgramListFrame.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace ProgramRules;

namespace {

// Pages are numbered from 1 in wizard order. These numbers are the `n` the page hooks receive and
// the keys pageContent and setPageColumn take.
enum Page
{
    Introduction = 1,
    Name,
    MuscleGroup,
    GroupExercises,
    Exercises,
    Description,
    Closing
};

} // namespace

// Shared with the other program wizard, so it takes any WizardFrame. The count label is handed
// back through `length`.
QPlainTextEdit* MakeDescriptionPage(WizardFrame* wizard, QWidget* content, QLabel** length)
{
    QPlainTextEdit* box = MakeWizardTextBox(wizard, content, QStringLiteral("txtDescription"),
                                            QStringLiteral("Program description"));
    auto* count = new QLabel(content);
    count->setObjectName(QStringLiteral("lblDescriptionLength"));
    // Rebuilds the label from the box's current size, for example "12 of at most
    // <DescriptionLimit> characters" after twelve characters, and gives it the same accessible
    // name.
    const auto showCount = [box, count] {
        const QString text = QStringLiteral("%1 of at most %2 characters")
                                 .arg(box->toPlainText().size())
                                 .arg(DescriptionLimit);
        count->setText(text);
        count->setAccessibleName(text);
    };
    // The label is the connection's context, so the update stops once the label is gone.
    QObject::connect(box, &QPlainTextEdit::textChanged, count, showCount);
    // Called once now so the label reads "0 of at most …" before anything is typed.
    showCount();
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);
    layout->addWidget(count);
    *length = count;
    return box;
}

frmProgramWizard::frmProgramWizard(QWidget* parent)
    : WizardFrame(QStringLiteral("frmProgramWizard"), QStringLiteral("New programs"), Closing,
                  parent)
{
    BusyPointer busy;
    CentreOverMainWindow(this);
    setSlidePicture(1, slidePicture(QStringLiteral("icons/wizard-program.svg")));
    setWindowHelpTopic(HelpTopic::Programs);

    txtProgramName = new QLineEdit(pageContent(Name));
    txtProgramName->setObjectName(QStringLiteral("txtProgramName"));
    txtProgramName->setAccessibleName(QStringLiteral("Program name"));
    watchTextBox(txtProgramName);
    setPageColumn(Name, {txtProgramName});

    // Two columns of options: Shoulders to Arms, then Abdominals to General.
    auto* frame = new QGroupBox(QStringLiteral("Muscle groups"), pageContent(MuscleGroup));
    frame->setObjectName(QStringLiteral("fraMuscleGroup"));
    auto* grid = new QGridLayout(frame);
    m_groups = new QButtonGroup(frame);
    const QStringList& captions = MuscleGroupCaptions();
    for (int i = 0; i < captions.size(); ++i) {
        auto* option = new QRadioButton(captions.at(i), frame);
        option->setObjectName(QStringLiteral("optMuscleGroups%1").arg(i));
        // Each button's id is its caption index. LoadExercises uses that id as the index into
        // ExerciseRules::MuscleGroups().
        m_groups->addButton(option, i);
        // Four rows per column, filled down and then across. For example, i = 5 goes to row 1 of
        // column 1.
        grid->addWidget(option, i % 4, i / 4);
        optMuscleGroups << option;
    }
    connect(m_groups, &QButtonGroup::idClicked, this, [this] { LoadExercises(); });
    setPageColumn(MuscleGroup, {frame});

    lstExercises0 = new QListWidget(pageContent(GroupExercises));
    lstExercises0->setObjectName(QStringLiteral("lstExercises0"));
    lstExercises0->setAccessibleName(QStringLiteral("Exercises of the muscle group"));
    lstExercises0->setUniformItemSizes(true);
    ShowRows(lstExercises0, 6);
    setPageColumn(GroupExercises, {lstExercises0});

    m_list = new ProgramListFrame(false, pageContent(Exercises));
    // Updates the buttons only while the wizard is shown, so list changes made while the
    // constructor runs do not trigger it.
    connect(m_list, &ProgramListFrame::changed, this, [this] {
        if (isVisible())
            UpdateWizardButtons();
    });
    setPageColumn(Exercises, {m_list}, false);

    txtDescription = MakeDescriptionPage(this, pageContent(Description), &lblDescriptionLength);

    // Silent on failure: the engine refuses a name too long for its field at Finish.
    Guarded(
        [this] {
            // A size of 0 or less leaves the box without a length limit.
            if (const int size = ProgramNameSize(Tables().database()); size > 0)
                txtProgramName->setMaxLength(size);
        },
        {});
    // setChecked does not emit idClicked, so the first group's exercises are loaded explicitly to
    // fill the lists before the wizard opens.
    optMuscleGroups.at(0)->setChecked(true);
    LoadExercises();
}

void frmProgramWizard::LoadExercises()
{
    BusyPointer busy;
    // checkedId is -1 when no option is checked, and that case falls back to the first group
    // (index 0).
    const int k = std::max(0, m_groups->checkedId());
    const QString group = ExerciseRules::MuscleGroups().at(k);
    QStringList exercises;
    // If the query fails, `exercises` stays empty and both lists are given an empty list.
    Guarded(this, QStringLiteral("An error occurred loading the exercises."),
            [&] { exercises = ExercisesOfGroup(Tables().database(), group); });
    FillAvailableList(lstExercises0, exercises);
    m_list->setAvailable(exercises);
}

QStringList frmProgramWizard::DrawPageText(int n) const
{
    return NewPageText(n, txtProgramName->text());
}

// Only three pages can be incomplete: an empty name, a program with no exercises, or a description
// that does not fit DescriptionLimit.
bool frmProgramWizard::IsPageIncomplete(int n) const
{
    switch (n) {
    case Name:
        return txtProgramName->text().isEmpty();
    case Exercises:
        return m_list->program().isEmptyProgram();
    case Description:
        return !DescriptionFits(txtDescription->toPlainText());
    default:
        return false;
    }
}

bool frmProgramWizard::CheckPageBeforeNext(int n)
{
    // Only the Name page is checked. An empty name is refused without a message.
    if (n != Name)
        return true;
    const QString name = txtProgramName->text();
    if (name.isEmpty())
        return false;
    if (IsNoneItem(name)) {
        // "(none)" in the program lists means no program.
        ShowInformation(this, NoneItemRefusedMessage());
        txtProgramName->setFocus();
        txtProgramName->selectAll();
        return false;
    }
    return true;
}

// The Name check is repeated here, so an empty or "(none)" name is refused at Finish as well.
bool frmProgramWizard::FinishWizard()
{
    BusyPointer busy;
    const QString name = txtProgramName->text();
    if (!CheckPageBeforeNext(Name))
        return false;
    Database& db = Tables().database();
    bool taken = false;
    // Nothing is added on failure: the wizard stays open with every entry.
    if (!Guarded(this, SaveErrorMessage(), [&] {
            // The existence check and the add share one guarded call. A taken name skips the add
            // and is reported only after Guarded returns.
            taken = ProgramNameExists(db, name);
            if (!taken)
                AddProgram(db, name, txtDescription->toPlainText(), m_list->program().exercises());
        }))
        return false;
    if (taken) {
        ShowInformation(this, DuplicateMessage(name));
        return false;
    }
    ShowInformation(this, CreatedMessage(name));
    // Emitted only after the program was added and the user was told.
    emit programAdded(name);
    return true;
}
