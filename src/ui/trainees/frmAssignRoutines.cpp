/*
 * Builds the routine assignment dialog and keeps the trainee's stored routine in step with the
 * user's pick. The constructor builds the controls and then loads the trainee's current routine
 * with its description, fills the list with every routine name and draws the preview with empty
 * days. "Change" enables the list. Clicking an entry records it in m_picked, shows its description
 * and redraws the preview tree under the day nodes. Apply and OK both go through storeRoutine,
 * which writes m_picked for m_trainee and emits routineTreeChanged. Apply also copies the pick
 * into the current boxes, so OK does not ask again.
 */
#include "ui/trainees/frmAssignRoutines.h"

#include "app/ElidedNames.h"
#include "app/Guard.h"
#include "app/Helpers.h"
#include "app/Prompt.h"
#include "data/RoutineQueries.h"
#include "data/SharedTables.h"
#include "data/TraineeQueries.h"
#include "ui/catalogue/DayList.h"
#include "ui/main/RoutineTree.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Node images of the preview: 1 day, 2 program, 3 exercise.
constexpr int kKeyRole = Qt::UserRole;
// The image number sits in the role just above the key, so a node can carry both. Exercise nodes
// have an image but no key.
constexpr int kImageRole = Qt::UserRole + 1;

// Plain text, so any markup-like characters in a routine name or description show literally. Word
// wrap keeps long descriptions inside the box.
QLabel* boxLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A label whose text changes keeps its text as its accessible name.
void setBoxText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setAccessibleName(text);
}

// Makes a top-level node when `parent` is null and a child node otherwise. The key role is set
// only for a non-empty key, and the icon only when one was found.
QTreeWidgetItem* addNode(QTreeWidget* tree, QTreeWidgetItem* parent, const QString& text,
                         const QString& key, int image, const QIcon& icon)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, text);
    if (!key.isEmpty())
        item->setData(0, kKeyRole, key);
    item->setData(0, kImageRole, image);
    if (!icon.isNull())
        item->setIcon(0, icon);
    return item;
}

} // namespace

frmAssignRoutines::frmAssignRoutines(const QString& trainee, QWidget* parent)
    : QDialog(parent), m_trainee(trainee)
{
    setObjectName(QStringLiteral("frmAssignRoutines"));
    setWindowTitle(QStringLiteral("Routine assignment"));
    setModal(true);
    SetWindowHelp(this, HelpTopic::AssignRoutines);
    buildControls();

    // Keeps the busy pointer up while the two database loads below run; they fill labels and the
    // list, so buildControls must come first.
    BusyPointer busy;
    CentreOverMainWindow(this);
    setBoxText(lblCurrent, QString());
    loadCurrent();
    loadRoutines();
    // Before any routine is picked, the preview shows only the bare day nodes.
    DrawEmptyRoutineTree();
}

void frmAssignRoutines::buildControls()
{
    Frame2 = new QGroupBox(QStringLiteral("Current routine"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* nameLabel = new QLabel(QStringLiteral("Routine name"), Frame2);
    lblCurrent = boxLabel(QStringLiteral("lblCurrent"), Frame2);
    auto* descriptionLabel = new QLabel(QStringLiteral("Description..."), Frame2);
    lblDescription = boxLabel(QStringLiteral("lblDescription"), Frame2);
    // Three text lines plus 6 pixels for the sunken frame; with a 16-pixel line spacing that is 54
    // pixels.
    lblDescription->setMinimumHeight(lblDescription->fontMetrics().lineSpacing() * 3 + 6);
    cmdChange = new QPushButton(QStringLiteral("C&hange"), Frame2);
    cmdChange->setObjectName(QStringLiteral("cmdChange"));
    auto* current = new QGridLayout(Frame2);
    current->addWidget(nameLabel, 0, 0);
    current->addWidget(lblCurrent, 0, 1);
    current->addWidget(cmdChange, 0, 2, Qt::AlignTop);
    current->addWidget(descriptionLabel, 1, 0, Qt::AlignTop);
    current->addWidget(lblDescription, 1, 1);
    current->setColumnStretch(1, 1);

    fraAssignNewRoutine = new QGroupBox(QStringLiteral("Select a new routine"), this);
    fraAssignNewRoutine->setObjectName(QStringLiteral("fraAssignNewRoutine"));
    auto* listLabel = new QLabel(QStringLiteral("&New routine"), fraAssignNewRoutine);
    lstRoutines = new QListWidget(fraAssignNewRoutine);
    lstRoutines->setObjectName(QStringLiteral("lstRoutines"));
    lstRoutines->setAccessibleName(QStringLiteral("New routine"));
    // The list stays disabled until cmdChange_Click enables it, so nothing can be picked before
    // "Change" is pressed.
    lstRoutines->setEnabled(false);
    ElideLongNames(lstRoutines);
    listLabel->setBuddy(lstRoutines);
    auto* pickedLabel = new QLabel(QStringLiteral("Description"), fraAssignNewRoutine);
    lblRoutineDescription = boxLabel(QStringLiteral("lblRoutineDescription"), fraAssignNewRoutine);
    lblRoutineDescription->setMinimumHeight(lblRoutineDescription->fontMetrics().lineSpacing() * 3 +
                                            6);
    auto* previewLabel = new QLabel(QStringLiteral("&Preview"), fraAssignNewRoutine);
    tvRoutines = new QTreeWidget(fraAssignNewRoutine);
    tvRoutines->setObjectName(QStringLiteral("tvRoutines"));
    tvRoutines->setAccessibleName(QStringLiteral("Preview"));
    tvRoutines->setHeaderHidden(true);
    tvRoutines->setColumnCount(1);
    previewLabel->setBuddy(tvRoutines);
    // Minimum sizes are in average character widths. With 7-pixel characters the list is at least
    // 196 pixels wide and the preview at least 280 pixels.
    const int em = fontMetrics().averageCharWidth();
    lstRoutines->setMinimumWidth(em * 28);
    tvRoutines->setMinimumSize(em * 40, fontMetrics().lineSpacing() * 14);
    auto* pick = new QGridLayout(fraAssignNewRoutine);
    pick->addWidget(listLabel, 0, 0);
    // The list spans rows 1 to 3 of the first column, beside the description, the preview label
    // and the preview.
    pick->addWidget(lstRoutines, 1, 0, 3, 1);
    pick->addWidget(pickedLabel, 0, 1);
    pick->addWidget(lblRoutineDescription, 1, 1);
    pick->addWidget(previewLabel, 2, 1);
    pick->addWidget(tvRoutines, 3, 1);
    pick->setColumnStretch(0, 2);
    pick->setColumnStretch(1, 3);
    pick->setRowStretch(3, 1);

    cmdApply = new QPushButton(QStringLiteral("&Apply"), this);
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    // Apply stays disabled until lstRoutines_Click runs, so it never stores an empty pick.
    cmdApply->setEnabled(false);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdApply);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame2);
    layout->addWidget(fraAssignNewRoutine, 1);
    layout->addLayout(buttons);

    connect(cmdChange, &QPushButton::clicked, this, &frmAssignRoutines::cmdChange_Click);
    connect(lstRoutines, &QListWidget::itemClicked, this, &frmAssignRoutines::lstRoutines_Click);
    // Moving the selection with the keyboard also previews the routine. Row -1, which a cleared
    // list reports, is ignored.
    connect(lstRoutines, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            lstRoutines_Click();
    });
    connect(cmdApply, &QPushButton::clicked, this, &frmAssignRoutines::cmdApply_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmAssignRoutines::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    for (QWidget* control :
         std::initializer_list<QWidget*>{cmdOK, cmdCancel, cmdChange, lblCurrent, lblDescription,
                                         lstRoutines, lblRoutineDescription, fraAssignNewRoutine})
        InstallWhatsThis(control);
}

void frmAssignRoutines::loadCurrent()
{
    // With no trainee, "Change" is disabled, so the list can never be enabled and no routine can
    // be picked or stored.
    if (m_trainee.isEmpty()) {
        setBoxText(lblCurrent, QStringLiteral("No trainee was selected"));
        cmdChange->setEnabled(false);
        return;
    }
    Guarded(this, QStringLiteral("An error occurred loading the routine."), [this] {
        Database& db = Tables().database();
        // A trainee with no routine gives an empty name. The description lookup then runs with
        // that empty name, and an absent description shows as empty text. The title changes only
        // after the routine lookup returns.
        const QString routine = TraineeRoutine(db, m_trainee).value_or(QString());
        setBoxText(lblCurrent, routine);
        setWindowTitle(m_trainee + QStringLiteral("'s routine assignment"));
        setBoxText(lblDescription, RoutineDescription(db, routine).value_or(QString()));
    });
}

void frmAssignRoutines::loadRoutines()
{
    // Cleared so that nothing counts as picked until a list entry is clicked.
    m_picked.clear();
    Guarded(this, QStringLiteral("An error occurred loading the routines."), [this] {
        lstRoutines->addItems(DayList::alphabetical(RoutineNames(Tables().database())));
        // Wide enough for the longest name.
        lstRoutines->setMinimumWidth(
            std::max(lstRoutines->minimumWidth(),
                     lstRoutines->sizeHintForColumn(0) + 2 * lstRoutines->frameWidth() +
                         lstRoutines->verticalScrollBar()->sizeHint().width() +
                         lstRoutines->fontMetrics().averageCharWidth()));
    });
}

// Adds one top-level day node per EmptyRoutineDays entry, in order. DrawRoutineTree relies on day
// n sitting at top-level position n - 1.
void frmAssignRoutines::DrawEmptyRoutineTree()
{
    tvRoutines->clear();
    const QIcon day = ProgramIcon(QStringLiteral("icons/day.svg"));
    for (const RoutineTreeDay& node : EmptyRoutineDays())
        addNode(tvRoutines, nullptr, node.text, node.key, 1, day);
}

void frmAssignRoutines::DrawRoutineTree()
{
    BusyPointer busy;
    DrawEmptyRoutineTree();
    const QIcon program = ProgramIcon(QStringLiteral("icons/program.svg"));
    const QIcon exercise = ProgramIcon(QStringLiteral("icons/exercise.svg"));
    for (const RoutineTreeDay& day : ReadRoutineDays(Tables().database(), m_picked)) {
        // Day 3 is the third top-level node. A day number with no node gives a null parent, and
        // addNode then puts its programs at the top level.
        QTreeWidgetItem* dayNode = tvRoutines->topLevelItem(day.day - 1);
        for (const RoutineTreeProgram& planned : day.programs) {
            QTreeWidgetItem* programNode =
                addNode(tvRoutines, dayNode, planned.name, planned.key, 2, program);
            // Exercise nodes get no key, only image 3.
            for (const QString& name : planned.exercises)
                addNode(tvRoutines, programNode, name, QString(), 3, exercise);
        }
    }
}

QString frmAssignRoutines::selectedEntry() const
{
    const QList<QListWidgetItem*> selected = lstRoutines->selectedItems();
    // Only the first selected entry counts; with nothing selected the result is empty.
    return selected.isEmpty() ? QString() : selected.constFirst()->text();
}

void frmAssignRoutines::cmdChange_Click()
{
    lstRoutines->setEnabled(true);
    lstRoutines->setFocus();
}

void frmAssignRoutines::lstRoutines_Click()
{
    const QListWidgetItem* item = lstRoutines->currentItem();
    if (!item)
        return;
    // Recorded before the lookups, so even when the description or preview fails to load, the name
    // stays picked and Apply is enabled.
    m_picked = item->text();
    Guarded(this, QStringLiteral("An error occurred loading the routine."), [this] {
        setBoxText(lblRoutineDescription,
                   RoutineDescription(Tables().database(), m_picked).value_or(QString()));
        DrawRoutineTree();
    });
    cmdApply->setEnabled(true);
}

bool frmAssignRoutines::storeRoutine()
{
    BusyPointer busy;
    if (!Guarded(this, QStringLiteral("An error occurred assigning the routine."),
                 [this] { AssignRoutine(Tables().database(), m_trainee, m_picked); }))
        return false;
    // The success message names the selected entry rather than m_picked.
    ShowInformation(this, QStringLiteral("The workout routine for ") + m_trainee +
                              QStringLiteral(" has been successfully changed.\n\nThe routine "
                                             "name is now ") +
                              selectedEntry() + QStringLiteral("."));
    return true;
}

void frmAssignRoutines::cmdApply_Click()
{
    if (!storeRoutine())
        return;
    // After a successful store, the current boxes show the new routine. That makes the selection
    // equal lblCurrent, so OK will not offer to store it again.
    setBoxText(lblCurrent, selectedEntry());
    setBoxText(lblDescription, lblRoutineDescription->text());
    emit routineTreeChanged();
}

void frmAssignRoutines::cmdOK_Click()
{
    // With no routine picked there is nothing to store: the window closes
    // without asking, and never stores an empty routine.
    const QString selected = selectedEntry();
    // For example, current "Beginner" with "Strength" selected asks the question. Answering No
    // closes the window without storing.
    if (!selected.isEmpty() && !m_picked.isEmpty() && selected != lblCurrent->text() &&
        AskYesNo(this, QStringLiteral("Do you want to change the routine?"),
                 QStringLiteral("Change routine?"))) {
        // A failed store still closes the window, since the user was already told, but skips
        // routineTreeChanged.
        if (!storeRoutine()) {
            accept();
            return;
        }
    }
    // Also reached when nothing was stored; the signal is emitted anyway.
    accept();
    emit routineTreeChanged();
}
