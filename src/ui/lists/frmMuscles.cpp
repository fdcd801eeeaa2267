/*
 * Lists the muscles of one muscle group at a time and lets the user add or delete them. Six option
 * buttons choose the group; MuscleGroupValue turns the choice into the stored group value, kept in
 * m_group, which LoadMuscles uses to fill the list alphabetically. Add enables the name box and
 * makes Apply the default button. Apply asks, writes the new muscle under the checked group and
 * reloads; Delete asks and removes the current muscle from m_group. The name box stays disabled
 * outside an add.
 */
#include "ui/lists/frmMuscles.h"

#include "app/Guard.h"
#include "app/Helpers.h"
#include "app/Prompt.h"
#include "data/ExerciseQueries.h"
#include "data/ListQueries.h"
#include "data/SharedTables.h"
#include "ui/lists/ListRules.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

frmMuscles::frmMuscles(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmMuscles"));
    setWindowTitle(QStringLiteral("Muscles"));
    SetWindowHelp(this, HelpTopic::Muscles);

    auto* Frame4 = new QGroupBox(QStringLiteral("Select muscle group"), this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto* groups = new QVBoxLayout(Frame4);
    // The order of the captions gives the option index 0..5 that MuscleGroupValue maps to a stored
    // group value.
    const QStringList captions = {QStringLiteral("S&houlders"), QStringLiteral("&Chest"),
                                  QStringLiteral("&Back"),      QStringLiteral("A&rms"),
                                  QStringLiteral("&Legs"),      QStringLiteral("Abdo&minals")};
    for (int i = 0; i < captions.size(); ++i) {
        auto* option = new QRadioButton(captions[i], Frame4);
        option->setObjectName(QStringLiteral("optMuscleGroup%1").arg(i));
        groups->addWidget(option);
        optMuscleGroup << option;
        // clicked is emitted only by the user's click, not by setChecked, so checking option 0
        // below does not reload the list.
        connect(option, &QRadioButton::clicked, this, [this, i] { optMuscleGroup_Click(i); });
        InstallWhatsThis(option);
    }
    groups->addStretch();
    InstallWhatsThis(Frame4);

    auto* Frame1 = new QGroupBox(QStringLiteral("Specific muscles in selected group"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    lstMuscles = new QListWidget(Frame1);
    lstMuscles->setObjectName(QStringLiteral("lstMuscles"));
    lstMuscles->setAccessibleName(QStringLiteral("Specific muscles in selected group"));
    auto* lblNewMuscle = new QLabel(QStringLiteral("&Name of new muscle"), Frame1);
    lblNewMuscle->setObjectName(QStringLiteral("lblNewMuscle"));
    txtNewMuscle = new QLineEdit(QStringLiteral("New muscle name"), Frame1);
    txtNewMuscle->setObjectName(QStringLiteral("txtNewMuscle"));
    txtNewMuscle->setAccessibleName(QStringLiteral("Name of new muscle"));
    txtNewMuscle->setEnabled(false);
    txtNewMuscle->installEventFilter(this);
    lblNewMuscle->setBuddy(txtNewMuscle);
    auto* muscles = new QVBoxLayout(Frame1);
    muscles->addWidget(lstMuscles, 1);
    muscles->addWidget(lblNewMuscle);
    muscles->addWidget(txtNewMuscle);

    auto button = [this](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        InstallWhatsThis(b);
        return b;
    };
    cmdAddMuscles = button(QStringLiteral("cmdAddMuscles"), QStringLiteral("&Add"));
    cmdDelete = button(QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    cmdUpdateMuscles = button(QStringLiteral("cmdUpdateMuscles"), QStringLiteral("A&pply"));
    cmdOK = button(QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    cmdOK->setDefault(true);
    cmdUpdateMuscles->setEnabled(false);
    InstallWhatsThis(lstMuscles);
    InstallWhatsThis(txtNewMuscle);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdAddMuscles);
    buttons->addWidget(cmdDelete);
    buttons->addWidget(cmdUpdateMuscles);
    buttons->addStretch();
    buttons->addWidget(cmdOK);

    auto* row = new QHBoxLayout(this);
    row->addWidget(Frame4);
    row->addWidget(Frame1, 1);
    row->addLayout(buttons);
    lstMuscles->setMinimumWidth(lstMuscles->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 18);
    lstMuscles->setMinimumHeight(lstMuscles->fontMetrics().height() * 9);

    connect(cmdAddMuscles, &QPushButton::clicked, this, [this] { cmdAddMuscles_Click(); });
    connect(cmdUpdateMuscles, &QPushButton::clicked, this, [this] { cmdUpdateMuscles_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // Option 0 is checked and m_group set directly, since setChecked emits no clicked; the list is
    // then filled once.
    optMuscleGroup[0]->setChecked(true);
    m_group = ListRules::MuscleGroupValue(0);
    LoadMuscles();
    CentreOverMainWindow(this);
}

// Returns the index of the checked option, or 0 when none is checked, which matches the option
// checked at start.
int frmMuscles::selectedGroup() const
{
    for (int i = 0; i < optMuscleGroup.size(); ++i)
        if (optMuscleGroup[i]->isChecked())
            return i;
    return 0;
}

void frmMuscles::optMuscleGroup_Click(int index)
{
    m_group = ListRules::MuscleGroupValue(index);
    LoadMuscles();
}

void frmMuscles::LoadMuscles()
{
    lstMuscles->clear();
    // The list is cleared first, so a failed read leaves it empty.
    Guarded(this, ListRules::MuscleErrorMessage(), [&] {
        lstMuscles->addItems(ListRules::Alphabetical(MusclesOfGroup(Tables().database(), m_group)));
    });
}

void frmMuscles::cmdAddMuscles_Click()
{
    cmdAddMuscles->setEnabled(false);
    cmdUpdateMuscles->setEnabled(true);
    // While a name is typed Enter applies it; the end of cmdUpdateMuscles_Click gives Enter back
    // to OK.
    cmdUpdateMuscles->setDefault(true);
    txtNewMuscle->clear();
    txtNewMuscle->setEnabled(true);
    txtNewMuscle->setFocus();
}

void frmMuscles::cmdUpdateMuscles_Click()
{
    BusyPointer busy;
    // The group comes from the checked option, and m_group is set from it below, so the two agree
    // after Apply.
    const QString group = ListRules::MuscleGroupValue(selectedGroup());
    const QString name = txtNewMuscle->text();
    // Only an empty box is refused here; any other text goes on to the question.
    if (name.isEmpty()) {
        ShowInformation(this, ListRules::EmptyMuscleMessage());
    } else if (AskYesNo(this, ListRules::AddMuscleQuestion(name, group),
                        QStringLiteral("Cancel?"))) {
        // Add comes back on and Apply goes off only after a successful write.
        if (Guarded(this, ListRules::MuscleErrorMessage(),
                    [&] { AddMuscle(Tables().database(), group, name); })) {
            cmdAddMuscles->setEnabled(true);
            cmdUpdateMuscles->setEnabled(false);
        }
    }
    // Whatever the outcome, the list is reloaded, the box emptied and disabled, and Enter goes
    // back to OK.
    m_group = group;
    LoadMuscles();
    txtNewMuscle->clear();
    txtNewMuscle->setEnabled(false);
    cmdOK->setDefault(true);
}

void frmMuscles::cmdDelete_Click()
{
    QListWidgetItem* item = lstMuscles->currentItem();
    // The current item counts only while it is also selected.
    const bool selected = item && item->isSelected();
    // DeleteMuscleRefusal decides from both the selection and the number of muscles in the group.
    if (const auto refusal = ListRules::DeleteMuscleRefusal(selected, lstMuscles->count())) {
        ShowInformation(this, *refusal);
        return;
    }
    const QString muscle = item->text();
    if (!AskYesNo(this, ListRules::DeleteMuscleQuestion(muscle), QStringLiteral("Delete ?")))
        return;
    BusyPointer busy;
    // The muscle is deleted from m_group, the group whose list is shown.
    if (!Guarded(this, ListRules::MuscleErrorMessage(),
                 [&] { DeleteMuscle(Tables().database(), m_group, muscle); }))
        return;
    // The item is removed and freed only after a successful write; takeItem leaves it unowned, so
    // it is deleted here.
    delete lstMuscles->takeItem(lstMuscles->row(item));
    // No neighbour takes its place: a second Delete needs a muscle chosen anew.
    lstMuscles->clearSelection();
    // The current item is cleared too, because Delete looks at currentItem and not only at the
    // selection.
    lstMuscles->setCurrentItem(nullptr);
}

bool frmMuscles::eventFilter(QObject* watched, QEvent* event)
{
    // Selects the new name after the focus event has been handled, so a click that places the
    // cursor does not undo it.
    if (watched == txtNewMuscle && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtNewMuscle, [box = txtNewMuscle] { box->selectAll(); });
    return QDialog::eventFilter(watched, event);
}
