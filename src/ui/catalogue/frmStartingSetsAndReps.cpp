/*
 * Shows and edits the starting sets of one exercise in a modal dialog. The exercise combo holds
 * "(none)" first, then the sorted exercise names. Below it is a grid of LevelCount rows of
 * SetsPerLevel two-digit boxes, with each row captioned from the level rows. Choosing an exercise
 * clears the boxes and then fills them from its stored rows through PlaceSets. Apply asks first,
 * then replaces the stored sets with SetsToSave(boxes()). OK only accepts the dialog. Level
 * captions are loaded and the first item is selected before currentIndexChanged is connected, so
 * building the combo does not run cboExercise_Click.
 */
#include "ui/catalogue/frmStartingSetsAndReps.h"

#include "app/Guard.h"
#include "app/Helpers.h"
#include "app/NoneItem.h"
#include "app/Prompt.h"
#include "data/ExerciseQueries.h"
#include "data/SharedTables.h"
#include "ui/catalogue/ProgramRules.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

using namespace StartingSets;

frmStartingSetsAndReps::frmStartingSetsAndReps(QWidget* parent) : QDialog(parent)
{
    BusyPointer busy;
    setObjectName(QStringLiteral("frmStartingSetsAndReps"));
    setWindowTitle(QStringLiteral("Starting sets and repetitions"));
    // Removes the minimize, maximize and context-help buttons from the title bar.
    setWindowFlags(windowFlags() &
                   ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
    setModal(true);
    SetWindowHelp(this, HelpTopic::StartingSets);

    Label1 = new QLabel(QStringLiteral("&Exercise"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    cboExercise = new QComboBox(this);
    cboExercise->setObjectName(QStringLiteral("cboExercise"));
    cboExercise->setAccessibleName(QStringLiteral("Exercise"));
    cboExercise->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cboExercise->setMaxVisibleItems(20);
    Label1->setBuddy(cboExercise);

    Frame1 = new QGroupBox(QStringLiteral("Sets and repetitions"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(Frame1);
    // One validator serves every box. It accepts zero, one or two digits, so "7" and "" pass while
    // "123" and "a" do not.
    auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), this);
    // Each box is wide enough for three digits plus two average characters, which leaves room for
    // the two digits it holds.
    const int boxWidth = fontMetrics().horizontalAdvance(QStringLiteral("000")) +
                         fontMetrics().averageCharWidth() * 2;
    for (int level = 1; level <= LevelCount; ++level) {
        auto* label = new QLabel(Frame1);
        label->setObjectName(QStringLiteral("lblLevel%1").arg(level));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setMinimumWidth(fontMetrics().averageCharWidth() * 32);
        grid->addWidget(label, level - 1, 0);
        lblLevel << label;
        QList<QLineEdit*> row;
        for (int set = 0; set < SetsPerLevel; ++set) {
            // Each box starts at NoSet() until an exercise fills it.
            auto* edit = new QLineEdit(NoSet(), Frame1);
            edit->setObjectName(QStringLiteral("mskLevel%1_%2").arg(level).arg(set));
            edit->setAccessibleName(QStringLiteral("Level %1, set %2").arg(level).arg(set + 1));
            edit->setMaxLength(2);
            edit->setValidator(digits);
            edit->setAlignment(Qt::AlignRight);
            edit->setFixedWidth(boxWidth);
            // The dialog sees each box's focus events, where eventFilter selects the box's text.
            edit->installEventFilter(this);
            // When editing ends, the text is replaced by Padded() of itself.
            connect(edit, &QLineEdit::editingFinished, edit,
                    [edit] { edit->setText(Padded(edit->text())); });
            grid->addWidget(edit, level - 1, set + 1);
            row << edit;
        }
        mskLevel << row;
    }
    cmdApply = new QPushButton(QStringLiteral("&Apply"), Frame1);
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    // Apply is the default button and OK is not an auto-default button, so Enter applies rather
    // than closes.
    cmdApply->setDefault(true);
    auto* applyRow = new QHBoxLayout;
    applyRow->addStretch();
    applyRow->addWidget(cmdApply);
    // The Apply row sits under the last level row and spans the caption column and every set
    // column. For five levels of six sets, that is row 5 across seven columns.
    grid->addLayout(applyRow, LevelCount, 0, 1, SetsPerLevel + 1);
    grid->setColumnStretch(0, 1);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setAutoDefault(false);

    auto* exerciseRow = new QHBoxLayout;
    exerciseRow->addWidget(Label1);
    exerciseRow->addWidget(cboExercise, 1);
    auto* okRow = new QHBoxLayout;
    okRow->addStretch();
    okRow->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(exerciseRow);
    layout->addWidget(Frame1, 1);
    layout->addLayout(okRow);
    // The dialog takes the size its layout needs and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Tab: the exercise, the boxes row by row, Apply, OK.
    QWidget* previous = cboExercise;
    for (const QList<QLineEdit*>& row : std::as_const(mskLevel))
        for (QLineEdit* edit : row) {
            setTabOrder(previous, edit);
            previous = edit;
        }
    setTabOrder(previous, cmdApply);
    setTabOrder(cmdApply, cmdOK);

    connect(cmdApply, &QPushButton::clicked, this, &frmStartingSetsAndReps::cmdApply_Click);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    CentreOverMainWindow(this);
    cboExercise->addItem(NoneItem());
    Guarded(this, QStringLiteral("An error occurred loading the exercises."), [&] {
        cboExercise->addItems(ProgramRules::Sorted(ExerciseNames(Tables().database())));
    });
    cboExercise->setCurrentIndex(0);
    loadLevels();
    connect(cboExercise, &QComboBox::currentIndexChanged, this,
            &frmStartingSetsAndReps::cboExercise_Click);
}

QLineEdit* frmStartingSetsAndReps::box(int level, int set) const
{
    // QList::value returns an empty row or a null pointer for an index out of range, so a bad
    // level or set gives nullptr instead of failing. Level is 1-based here, while set is 0-based.
    return mskLevel.value(level - 1).value(set);
}

// Copies every box's text, as shown, into a Boxes grid indexed [level − 1][set].
Boxes frmStartingSetsAndReps::boxes() const
{
    Boxes shown;
    for (size_t level = 0; level < LevelCount; ++level)
        for (size_t set = 0; set < SetsPerLevel; ++set)
            shown[level][set] = mskLevel[static_cast<int>(level)][static_cast<int>(set)]->text();
    return shown;
}

void frmStartingSetsAndReps::loadLevels()
{
    // Labels are set before a bad levels table is reported, so the captions LevelCaptions returns
    // still show.
    Guarded(this, QStringLiteral("An error occurred loading the level descriptions."), [&] {
        const Captions captions = LevelCaptions(LevelRows(Tables().database()));
        for (int i = 0; i < LevelCount; ++i) {
            lblLevel[i]->setText(captions.captions[i]);
            lblLevel[i]->setAccessibleName(captions.captions[i]);
        }
        if (captions.invalid)
            ShowInformation(this, InvalidLevelsTableMessage());
    });
}

void frmStartingSetsAndReps::ClearSetsAndReps()
{
    showBoxes(EmptyBoxes());
}

void frmStartingSetsAndReps::showBoxes(const Boxes& shown)
{
    for (size_t level = 0; level < LevelCount; ++level)
        for (size_t set = 0; set < SetsPerLevel; ++set)
            mskLevel[static_cast<int>(level)][static_cast<int>(set)]->setText(shown[level][set]);
}

void frmStartingSetsAndReps::cboExercise_Click()
{
    BusyPointer busy;
    // The boxes are cleared first, so for "(none)" or a failed query they stay empty and never
    // show the previous exercise's sets.
    ClearSetsAndReps();
    const QString exercise = cboExercise->currentText();
    if (IsNoneItem(exercise))
        return;
    Guarded(this, QStringLiteral("An error occurred loading the starting sets."), [&] {
        const Placed placed = PlaceSets(StartingSetRows(Tables().database(), exercise));
        showBoxes(placed.boxes);
        // The sets PlaceSets placed are shown, and rows at invalid levels are reported afterwards.
        if (placed.invalidLevels > 0)
            ShowInformation(this, InvalidStartingSetsMessage());
    });
}

void frmStartingSetsAndReps::cmdApply_Click()
{
    const QString exercise = cboExercise->currentText();
    if (IsNoneItem(exercise)) {
        // "(none)" is no exercise: nothing is stored under it.
        ShowInformation(this, ChooseExerciseMessage());
        cboExercise->setFocus();
        return;
    }
    // Declining the question saves nothing and says so.
    if (!AskYesNo(this, SaveQuestion(exercise), SaveQuestionTitle())) {
        ShowInformation(this, NotSavedMessage());
        return;
    }
    // The busy pointer starts only after both messages, so it is not shown while the user answers.
    BusyPointer busy;
    // Nothing is changed on failure: the stored sets are as they were.
    Guarded(this, QStringLiteral("An error occurred saving the starting sets."), [this, &exercise] {
        ReplaceStartingSets(Tables().database(), exercise, SetsToSave(boxes()));
    });
}

bool frmStartingSetsAndReps::eventFilter(QObject* watched, QEvent* event)
{
    // A box selects its two characters when it gets the focus; later, so that
    // the click that brought the focus does not undo it.
    if (event->type() == QEvent::FocusIn)
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, edit, &QLineEdit::selectAll);
    // The event is always passed on, so the box still takes the focus normally.
    return QDialog::eventFilter(watched, event);
}
