/*
 * Builds a group box with the available list, the program list and two arrow buttons between them.
 * The ProgramList model m_program is the source of truth: every add or remove goes through it
 * first, and showProgram then rebuilds lstProgramExercises from the model's entries with signals
 * blocked, after which changed() is emitted. The available list is filled from outside through
 * setAvailable and is never changed by the moves.
 */
#include "ui/catalogue/ProgramListFrame.h"

#include "app/ElidedNames.h"
#include "app/Prompt.h"
#include "ui/catalogue/ExercisePages.h"

#include <QFont>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ProgramRules;

void FillAvailableList(QListWidget* list, const QStringList& names)
{
    // Blocks the list's signals while it is cleared and refilled, so connected slots, including
    // the select-on-current connection, do not run for the rebuild; the blocker releases them at
    // scope end.
    const QSignalBlocker quiet(list);
    list->clear();
    // Sorted adds no none entry, so row 0 is the first exercise. With empty `names`,
    // setCurrentRow(0) finds no row to stand on.
    list->addItems(Sorted(names));
    list->setCurrentRow(0);
}

ProgramListFrame::ProgramListFrame(bool editing, QWidget* parent)
    : QGroupBox(QStringLiteral("Select the exercises for the program..."), parent)
{
    setObjectName(QStringLiteral("fraProgramExercises"));
    // Each list gets a label as its buddy; the accessible name is the caption with '&' removed,
    // e.g. "A&vailable exercises" gives "Available exercises".
    const auto makeList = [this](const QString& name, const QString& caption) {
        auto* list = new QListWidget(this);
        list->setObjectName(name);
        list->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
        list->setUniformItemSizes(true);
        ElideLongNames(list);
        ShowRows(list, 6);
        auto* label = new QLabel(caption, this);
        label->setBuddy(list);
        return std::pair{label, list};
    };
    auto [availableLabel, available] =
        makeList(QStringLiteral("lstExercises1"), QStringLiteral("A&vailable exercises"));
    auto [programLabel, programList] = makeList(
        QStringLiteral("lstProgramExercises"),
        ProgramListCaption(editing).replace(QStringLiteral("program"), QStringLiteral("&program")));
    lstExercises1 = available;
    lstProgramExercises = programList;

    const auto makeButton = [this](const QString& name, const QString& caption,
                                   const QString& description) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        button->setAccessibleName(description);
        button->setToolTip(description);
        // With autoDefault off, an arrow button that gets the focus does not become the dialog's
        // default button for Enter.
        button->setAutoDefault(false);
        QFont bold = button->font();
        bold.setBold(true);
        button->setFont(bold);
        // The width follows the height hint, so the square-ish arrow buttons scale with the font.
        button->setFixedWidth(button->sizeHint().height() * 2);
        return button;
    };
    cmdExercises0 = makeButton(QStringLiteral("cmdExercises0"), QStringLiteral("-->"),
                               QStringLiteral("Add the exercise to the program"));
    cmdExercises1 = makeButton(QStringLiteral("cmdExercises1"), QStringLiteral("<--"),
                               QStringLiteral("Remove the exercise from the program"));
    connect(cmdExercises0, &QPushButton::clicked, this, &ProgramListFrame::addSelected);
    connect(cmdExercises1, &QPushButton::clicked, this, &ProgramListFrame::removeSelected);
    // A double-click runs the same slot as the arrow button. That slot reads the list's selection,
    // not the clicked item.
    connect(lstExercises1, &QListWidget::itemDoubleClicked, this, &ProgramListFrame::addSelected);
    connect(lstProgramExercises, &QListWidget::itemDoubleClicked, this,
            &ProgramListFrame::removeSelected);
    // The entry the keyboard stands on is the one selected, also when the list
    // gets the focus without a selection (the focus lands on its first entry).
    for (QListWidget* list : {lstExercises1, lstProgramExercises})
        connect(list, &QListWidget::currentItemChanged, list, [](QListWidgetItem* item) {
            // The item is null when the list loses its current entry; an already selected item is
            // left alone.
            if (item && !item->isSelected())
                item->setSelected(true);
        });

    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdExercises0);
    buttons->addWidget(cmdExercises1);
    buttons->addStretch();
    auto* grid = new QGridLayout(this);
    grid->addWidget(availableLabel, 0, 0);
    grid->addWidget(programLabel, 0, 2);
    grid->addWidget(lstExercises1, 1, 0);
    grid->addLayout(buttons, 1, 1);
    grid->addWidget(lstProgramExercises, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    // Tab goes from the available list over the buttons to the program list.
    setTabOrder(lstExercises1, cmdExercises0);
    setTabOrder(cmdExercises0, cmdExercises1);
    setTabOrder(cmdExercises1, lstProgramExercises);

    // Shows the model's initial single none entry with no current row.
    showProgram(-1);
}

void ProgramListFrame::setAvailable(const QStringList& exercises)
{
    FillAvailableList(lstExercises1, exercises);
}

void ProgramListFrame::setProgramExercises(const QStringList& exercises)
{
    // The model sorts the exercises, or falls back to the none entry alone. changed() is emitted
    // even when the list ends up the same.
    m_program.setExercises(exercises);
    showProgram(-1);
    emit changed();
}

void ProgramListFrame::addSelected()
{
    // An empty string here means nothing is selected, which the model answers with Unchanged and
    // no message.
    const QString exercise = SelectedEntry(lstExercises1);
    const ProgramList::Outcome outcome = m_program.add(exercise);
    if (outcome == ProgramList::Outcome::AlreadyIncluded)
        ShowInformation(window(), AlreadyIncludedMessage());
    // Only AlreadyIncluded shows a message. Both AlreadyIncluded and Unchanged return without
    // emitting changed().
    if (outcome != ProgramList::Outcome::Changed)
        return;
    // The model inserts in sorted order, so the new exercise's row is looked up rather than
    // assumed.
    showProgram(m_program.rowOf(exercise));
    emit changed();
}

void ProgramListFrame::removeSelected()
{
    const QListWidgetItem* current = lstProgramExercises->currentItem();
    // A row counts only when the current item is also selected; with no current item or an
    // unselected one, the row is -1 and the model answers NothingSelected.
    const int row = current && current->isSelected() ? lstProgramExercises->currentRow() : -1;
    const ProgramList::Outcome outcome = m_program.remove(row);
    if (outcome == ProgramList::Outcome::NothingSelected)
        ShowInformation(window(), SelectProgramExerciseMessage());
    if (outcome != ProgramList::Outcome::Changed)
        return;
    // The next exercise is selected, so that "<--" can go on removing.
    showProgram(m_program.isEmptyProgram()
                    ? -1
                    : std::min(row, static_cast<int>(m_program.entries().size()) - 1));
    emit changed();
}

void ProgramListFrame::showProgram(int selectRow)
{
    // Signals are blocked so the rebuild does not trigger the select-on-current connection. A
    // requested row is set as current explicitly, and -1 leaves no current row.
    const QSignalBlocker quiet(lstProgramExercises);
    lstProgramExercises->clear();
    lstProgramExercises->addItems(m_program.entries());
    if (selectRow >= 0)
        lstProgramExercises->setCurrentRow(selectRow);
    else
        lstProgramExercises->setCurrentRow(-1);
}
