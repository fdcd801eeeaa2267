/*
 * Implements a group box for logging one set of an exercise, with a toolbox of recent sessions, a
 * suggestion, plate loading and rest-time keys. The constructor builds the widgets and the grid,
 * reads the training and unit settings, and resets to an empty, disabled state. LoadExercise fills
 * the boxes from the trainee's latest entry, switches between strength and cardio fields, and
 * reloads the toolbox; Save validates the boxes, writes the entry, then refreshes the most-recent
 * text and the toolbox and may start the rest timer. The change handlers enable Save unless the
 * counter m_quiet is above zero, which every programmatic fill raises first. The event filter on
 * the boxes and buttons drives select-all on focus, Enter as Save and the toolbox's shortcut keys.
 */
#include "ui/main/ExerciseLogPanel.h"

#include "app/Clock.h"
#include "app/Guard.h"
#include "app/Hourglass.h"
#include "app/NoneItem.h"
#include "app/Prompt.h"
#include "app/RestTimer.h"
#include "app/Settings.h"
#include "app/StatusBar.h"
#include "app/Units.h"
#include "data/DbError.h"
#include "data/ListQueries.h"
#include "data/LogQueries.h"
#include "data/Numeric.h"
#include "data/SharedTables.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The panel's title when no program is named: LoadExercise appends " for " and the program, and
// ResetLog and DisableForNonExercise put this plain text back.
const QString kCaption = QStringLiteral("Update exercise log");
// Second heading at rest; LoadExercise resets to it, then replaces it with the same words followed
// by the exercise name.
const QString kWorkout2 = QStringLiteral("Specific workout details");
// The button is captioned Save: the hint names it so.
const QString kEnterValues = QStringLiteral("Enter values, then press Save.");

// The texts of the reset state.
const QString kZero = QStringLiteral("0");
// Only ResetLog writes this into the duration box; LoadExercise leaves the duration alone, so a
// typed duration carries over from one exercise to the next.
const QString kDefaultDuration = QStringLiteral("60");

} // namespace

// --- ExerciseLogPanel ---------------------------------------------------------------

ExerciseLogPanel::ExerciseLogPanel(QWidget* parent) : QGroupBox(kCaption, parent)
{
    setObjectName(QStringLiteral("fraExerciseLog"));
    // The controls must exist before the layout places them and before the loop below disables
    // some of them.
    buildControls();
    buildLayout();

    // Without SetUpLocations(true) there is no location and course feature.
    for (QWidget* w :
         std::initializer_list<QWidget*>{cboWorkoutLocation, txtDuration, SpinButton6, cboCourse})
        w->setEnabled(false);
    // Kept in step with the disabled controls: applyKind reads this flag before it enables the
    // course list for a cardio exercise.
    m_locationFeature = false;

    // The settings are read before ResetLog, because ResetLog calls showToolbox, which reads
    // m_training to decide which toolbox parts are visible.
    m_training = Toolbox::CurrentTrainingSettings();
    m_restTimes = Toolbox::RestTimesFrom(Settings().RestTimes);
    applyUnits();
    ResetLog();
    // The panel starts disabled and hidden; LoadExercise is what enables it again.
    setEnabled(false);
    hide();
}

// The buddy lets the label's mnemonic move focus to its control; headings pass nullptr and take no
// focus.
QLabel* ExerciseLogPanel::makeLabel(const QString& name, const QString& caption, QWidget* buddy)
{
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

// Every number box gets the panel as event filter, so it selects its text on focus and treats
// Enter as a press of Save.
QLineEdit* ExerciseLogPanel::makeNumberBox(const QString& name, const QString& accessibleName)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Wide enough for seven digits plus 16 pixels of frame and padding, whatever the font.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
    box->installEventFilter(this);
    return box;
}

SpinButton* ExerciseLogPanel::makeSpinButton(const QString& name, const QString& subject)
{
    auto* spinner = new SpinButton(subject, this);
    spinner->setObjectName(name);
    return spinner;
}

// The lists are editable so a name not yet in the table can be typed and saved as it stands.
QComboBox* ExerciseLogPanel::makeListBox(const QString& name, const QString& accessibleName)
{
    auto* list = new QComboBox(this);
    list->setObjectName(name);
    list->setAccessibleName(accessibleName);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert); // a typed name is saved, not added to the list
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // With AdjustToMinimumContentsLengthWithIcon the list is sized for at least 12 characters
    // rather than for its longest entry.
    list->setMinimumContentsLength(12);
    list->lineEdit()->setAccessibleName(accessibleName); // the part that takes typing
    return list;
}

void ExerciseLogPanel::buildControls()
{
    QFont bold = font();
    bold.setBold(true);

    // Created in the order of the tab chain: top to bottom, Save last.
    cboDate = new QComboBox(this);
    cboDate->setObjectName(QStringLiteral("cboDate"));
    cboDate->setAccessibleName(QStringLiteral("Date"));
    cboDate->setEditable(false);
    cboDate->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cboWorkoutLocation =
        makeListBox(QStringLiteral("cboWorkoutLocation"), QStringLiteral("Location"));
    txtDuration =
        makeNumberBox(QStringLiteral("txtDuration"), QStringLiteral("Duration in minutes"));
    SpinButton6 = makeSpinButton(QStringLiteral("SpinButton6"), QStringLiteral("Duration"));

    txtSets = makeNumberBox(QStringLiteral("txtSets"), QStringLiteral("Sets"));
    SpinButton1 = makeSpinButton(QStringLiteral("SpinButton1"), QStringLiteral("Sets"));
    txtReps = makeNumberBox(QStringLiteral("txtReps"), QStringLiteral("Repetitions"));
    SpinButton2 = makeSpinButton(QStringLiteral("SpinButton2"), QStringLiteral("Repetitions"));
    txtWeight = makeNumberBox(QStringLiteral("txtWeight"), QStringLiteral("Weight"));
    SpinButton3 = makeSpinButton(QStringLiteral("SpinButton3"), QStringLiteral("Weight"));
    txtTime = makeNumberBox(QStringLiteral("txtTime"), QStringLiteral("Time in minutes"));
    SpinButton4 = makeSpinButton(QStringLiteral("SpinButton4"), QStringLiteral("Time"));
    txtDistance = makeNumberBox(QStringLiteral("txtDistance"), QStringLiteral("Distance"));
    SpinButton5 = makeSpinButton(QStringLiteral("SpinButton5"), QStringLiteral("Distance"));
    cboCourse = makeListBox(QStringLiteral("cboCourse"), QStringLiteral("Course"));

    txtDescription = new QPlainTextEdit(this);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    txtDescription->setAccessibleName(QStringLiteral("Description"));
    txtDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of inserting a tab character, so the description
    // does not trap the keyboard.
    txtDescription->setTabChangesFocus(true);
    // Filtered for the focus select-all only: the event filter leaves Enter in the description
    // alone, so it still starts a new line.
    txtDescription->installEventFilter(this);
    {
        // Five lines at least, ten at most: it takes the height the panel has.
        const QFontMetrics fm(txtDescription->font());
        // Example: a line spacing of 16, frame width 1 and document margin 4 give frame = 2 + 8 =
        // 10, so heights from 90 to 170 pixels.
        const int frame = 2 * txtDescription->frameWidth() +
                          2 * int(txtDescription->document()->documentMargin());
        txtDescription->setMinimumHeight(fm.lineSpacing() * 5 + frame);
        txtDescription->setMaximumHeight(fm.lineSpacing() * 10 + frame);
        txtDescription->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    // The ampersand makes Alt+S the mnemonic; the caption carries a trailing blank, which the
    // accessible name below leaves out.
    cmdApply = new QPushButton(QStringLiteral("&Save "), this);
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    cmdApply->setAccessibleName(QStringLiteral("Save")); // the caption without its blank
    cmdApply->setDefault(true);
    // Save stays disabled until a change handler sees a user edit, and Save disables it again
    // after a write.
    cmdApply->setEnabled(false);

    // The toolbox's buttons follow Save in the tab chain.
    cmdSameAsLast = new QPushButton(QStringLiteral("Sa&me as last time"), this);
    cmdSameAsLast->setObjectName(QStringLiteral("cmdSameAsLast"));
    cmdSameAsLast->setToolTip(QStringLiteral("Fill the boxes from the last session (Ctrl+D)"));
    // Not auto-default, so focusing either toolbox button never takes the default role from Save.
    cmdSameAsLast->setAutoDefault(false);
    connect(cmdSameAsLast, &QPushButton::clicked, this, &ExerciseLogPanel::SameAsLastTime);
    cmdSuggestion = new QPushButton(QStringLiteral("Use su&ggestion"), this);
    cmdSuggestion->setObjectName(QStringLiteral("cmdSuggestion"));
    cmdSuggestion->setToolTip(QStringLiteral("Fill the boxes with the suggestion (Ctrl+G)"));
    cmdSuggestion->setAutoDefault(false);
    connect(cmdSuggestion, &QPushButton::clicked, this, &ExerciseLogPanel::UseSuggestion);
    // The buttons are watched so the toolbox keys also work while a button has focus; eventFilter
    // leaves Enter on a button to the button itself.
    for (QPushButton* button : {cmdApply, cmdSameAsLast, cmdSuggestion})
        button->installEventFilter(this);

    // Texts that change keep their text as their accessible name.
    const auto toolboxLabel = [this](const QString& name) {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        // One line per line of text: a label that wraps makes every layout of
        // the window measure its text again at many widths.
        label->setWordWrap(false);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return label;
    };
    lblPlates = toolboxLabel(QStringLiteral("lblPlates"));
    lblLastSessions = toolboxLabel(QStringLiteral("lblLastSessions"));
    lblSuggestion = toolboxLabel(QStringLiteral("lblSuggestion"));

    lblWorkout1 = makeLabel(QStringLiteral("lblWorkout1"),
                            QStringLiteral("General workout information"), nullptr);
    lblWorkout1->setFont(bold);
    lblDate = makeLabel(QStringLiteral("lblDate"), QStringLiteral("Date"), cboDate);
    lblLocation =
        makeLabel(QStringLiteral("lblLocation"), QStringLiteral("Location"), cboWorkoutLocation);
    lblDuration =
        makeLabel(QStringLiteral("lblDuration"), QStringLiteral("Duration (min.)"), txtDuration);
    fraExerciseLogBar = new QFrame(this);
    fraExerciseLogBar->setObjectName(QStringLiteral("fraExerciseLogBar"));
    fraExerciseLogBar->setFrameShape(QFrame::HLine);
    fraExerciseLogBar->setFrameShadow(QFrame::Sunken);
    lblWorkout2 = makeLabel(QStringLiteral("lblWorkout2"), kWorkout2, nullptr);
    lblWorkout2->setFont(bold);
    lblWorkout2->setAccessibleName(kWorkout2);
    lblSets = makeLabel(QStringLiteral("lblSets"), QStringLiteral("Sets"), txtSets);
    lblReps = makeLabel(QStringLiteral("lblReps"), QStringLiteral("Repetitions"), txtReps);
    lblWeight = makeLabel(QStringLiteral("lblWeight"), QStringLiteral("Weight"), txtWeight);
    lblTime = makeLabel(QStringLiteral("lblTime"), QStringLiteral("Time (min.)"), txtTime);
    lblDistance = makeLabel(QStringLiteral("lblDistance"), QStringLiteral("Distance"), txtDistance);
    lblCourse = makeLabel(QStringLiteral("lblCourse"), QStringLiteral("Course"), cboCourse);
    lblDescription =
        makeLabel(QStringLiteral("lblDescription"), QStringLiteral("Description"), txtDescription);

    // Unlike the toolbox labels this one wraps; its vertical size policy is set to Ignored in
    // buildLayout, so a long text never makes the grid rows taller.
    lblMostRecentLog = new QLabel(this);
    lblMostRecentLog->setObjectName(QStringLiteral("lblMostRecentLog"));
    lblMostRecentLog->setWordWrap(true);
    lblMostRecentLog->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMostRecentLog->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Light yellow (&H00C0FFFF&) with a border; dark text so it reads in any theme.
    lblMostRecentLog->setStyleSheet(
        QStringLiteral("QLabel#lblMostRecentLog { background-color: #FFFFC0; color: #000000;"
                       " border: 1px solid #808080; padding: 3px; }"
                       "QLabel#lblMostRecentLog:disabled { color: #606060; }"));

    // Change handlers.
    for (QLineEdit* box : {txtSets, txtReps, txtWeight, txtTime, txtDistance})
        connect(box, &QLineEdit::textChanged, this, &ExerciseLogPanel::numberBox_Change);
    connect(txtDescription, &QPlainTextEdit::textChanged, this,
            &ExerciseLogPanel::numberBox_Change);
    // The duration, location and course use otherBox_Change, which enables Save without changing
    // the status text.
    connect(txtDuration, &QLineEdit::textChanged, this, &ExerciseLogPanel::otherBox_Change);
    // The plates follow the weight as it is typed.
    connect(txtWeight, &QLineEdit::textChanged, this, &ExerciseLogPanel::showPlates);
    connect(cboWorkoutLocation, &QComboBox::currentTextChanged, this,
            &ExerciseLogPanel::otherBox_Change);
    connect(cboCourse, &QComboBox::currentTextChanged, this, &ExerciseLogPanel::otherBox_Change);

    // Enter in any single-line control is a click on the default button, Save:
    // the number boxes, the date list and the typing parts of the location and
    // course lists.
    // A combo box hands its keys to its line edit itself, so the filter sits on
    // both.
    cboDate->installEventFilter(this);
    for (QComboBox* list : {cboWorkoutLocation, cboCourse}) {
        list->installEventFilter(this);
        list->lineEdit()->installEventFilter(this);
    }

    // Spin buttons.
    const struct
    {
        SpinButton* spinner;
        QLineEdit* box;
        LogField field;
    } spinners[] = {{SpinButton1, txtSets, LogField::Sets},
                    {SpinButton2, txtReps, LogField::Reps},
                    {SpinButton3, txtWeight, LogField::Weight},
                    {SpinButton4, txtTime, LogField::Time},
                    {SpinButton5, txtDistance, LogField::Distance},
                    {SpinButton6, txtDuration, LogField::Duration}};
    for (const auto& s : spinners) {
        s.spinner->attachTo(s.box); // Up and Down in the box; no Tab stop of its own
        QLineEdit* box = s.box;
        const LogField field = s.field;
        // box and field are copied into each lambda, so every spin button keeps its own pair after
        // the loop ends.
        connect(s.spinner, &SpinButton::spinUp, this,
                [this, box, field] { spin(box, field, true); });
        connect(s.spinner, &SpinButton::spinDown, this,
                [this, box, field] { spin(box, field, false); });
    }

    // Save reports success as a bool; the click has no use for it, so the lambda drops it.
    connect(cmdApply, &QPushButton::clicked, this, [this] { Save(); });
}

// Builds the grid described below inside one content widget and centres that widget in the group
// box; every spacing is measured in average character widths, so the layout scales with the font.
void ExerciseLogPanel::buildLayout()
{
    // The arrangement of the design: two bold headings, the labels in one
    // column, the boxes in the next with each spin button right against its
    // box, the most-recent label beside the sets, repetitions and weight, Save
    // at the right of the second heading. The lists, the description and the
    // most-recent label widen with the panel up to a comfortable width.
    //
    // Columns: 0 the headings' indent, 1 the labels, 2 the number boxes with
    // their spin buttons, 3 the most-recent label (the lists reach across 2-3).
    const QFontMetrics fm = fontMetrics();
    const int charWidth = fm.averageCharWidth();

    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("fraExerciseLogContent"));
    // Caps the form at about 110 average characters; any wider panel gives the spare width to the
    // stretches around it.
    content->setMaximumWidth(charWidth * 110);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(charWidth * 2);
    grid->setVerticalSpacing(fm.height() / 2 + 2);
    grid->setColumnMinimumWidth(0, charWidth);
    // Column 3 is the only stretching column, so extra width goes to the most-recent label, the
    // plates and the spans that reach it.
    grid->setColumnStretch(3, 1);

    // Every row as high as a list, so the rows stand evenly apart.
    const int rowHeight = std::max(cboDate->sizeHint().height(), txtSets->sizeHint().height());
    for (QLineEdit* box : {txtDuration, txtSets, txtReps, txtWeight, txtTime, txtDistance})
        box->setFixedHeight(rowHeight);
    for (SpinButton* s :
         {SpinButton1, SpinButton2, SpinButton3, SpinButton4, SpinButton5, SpinButton6})
        s->setFixedHeight(rowHeight);
    for (QComboBox* list : {cboDate, cboWorkoutLocation, cboCourse}) {
        list->setFixedHeight(rowHeight);
        list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    // A number box with its spin button touching it.
    const auto numberPair = [](QLineEdit* box, SpinButton* spinner) {
        auto* pair = new QHBoxLayout;
        pair->setSpacing(0);
        pair->addWidget(box);
        pair->addWidget(spinner);
        pair->addStretch();
        return pair;
    };

    const auto labelAlign = Qt::AlignLeft | Qt::AlignVCenter;
    int row = 0;
    grid->addWidget(lblWorkout1, row++, 0, 1, 4);
    grid->addWidget(lblDate, row, 1, labelAlign);
    grid->addWidget(cboDate, row++, 2, 1, 2);
    grid->addWidget(lblLocation, row, 1, labelAlign);
    grid->addWidget(cboWorkoutLocation, row++, 2, 1, 2);
    grid->addWidget(lblDuration, row, 1, labelAlign);
    // The duration pair sits in column 2 alone; only the lists span columns 2 and 3.
    grid->addLayout(numberPair(txtDuration, SpinButton6), row++, 2);
    grid->addWidget(fraExerciseLogBar, row++, 0, 1, 4);

    // The heading names the exercise. It takes the width left of Save and
    // wraps only a name too long for it; two lines are kept for it, so the
    // rows below stand still whatever the name.
    auto* heading = new QHBoxLayout;
    heading->setSpacing(charWidth * 2);
    lblWorkout2->setWordWrap(true);
    // An Ignored horizontal policy lets the layout give the label the width left of Save instead
    // of widening the row to fit a long name.
    lblWorkout2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    {
        QFont bold = lblWorkout2->font();
        bold.setBold(true);
        // Example: a bold line spacing of 17 and a Save hint of 30 pixels give a fixed height of
        // max(34, 30) = 34.
        lblWorkout2->setFixedHeight(
            std::max(QFontMetrics(bold).lineSpacing() * 2, cmdApply->sizeHint().height()));
    }
    heading->addWidget(lblWorkout2, 1);
    heading->addWidget(cmdApply, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addLayout(heading, row++, 0, 1, 4);

    // The row of the sets box, from which the most-recent label and the plate label are placed.
    const int firstDetail = row;
    const struct
    {
        QLabel* label;
        QLineEdit* box;
        SpinButton* spinner;
    } numbers[] = {{lblSets, txtSets, SpinButton1},
                   {lblReps, txtReps, SpinButton2},
                   {lblWeight, txtWeight, SpinButton3},
                   {lblTime, txtTime, SpinButton4},
                   {lblDistance, txtDistance, SpinButton5}};
    for (const auto& n : numbers) {
        grid->addWidget(n.label, row, 1, labelAlign);
        grid->addLayout(numberPair(n.box, n.spinner), row++, 2);
    }
    // Beside the sets, repetitions and weight boxes.
    lblMostRecentLog->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    // The label fills rows firstDetail to firstDetail + 2 in column 3, the rows of sets,
    // repetitions and weight.
    grid->addWidget(lblMostRecentLog, firstDetail, 3, 3, 1);
    // Below it, beside the time and distance boxes that a strength exercise
    // does not use.
    lblPlates->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Rows firstDetail + 3 and + 4 hold the time and distance boxes, so the plates share their
    // height.
    grid->addWidget(lblPlates, firstDetail + 3, 3, 2, 1);

    // row has passed the five number rows, so the course comes right after distance.
    grid->addWidget(lblCourse, row, 1, labelAlign);
    grid->addWidget(cboCourse, row++, 2, 1, 2);
    grid->addWidget(lblDescription, row, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(txtDescription, row++, 2, 1, 2);

    // The toolbox: the last sessions and the suggestion, each with its button.
    const auto toolboxRow = [&](QLabel* label, QPushButton* button) {
        auto* line = new QHBoxLayout;
        line->setSpacing(charWidth * 2);
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        line->addWidget(label, 1);
        line->addWidget(button, 0, Qt::AlignRight | Qt::AlignTop);
        grid->addLayout(line, row++, 1, 1, 3);
    };
    toolboxRow(lblLastSessions, cmdSameAsLast);
    // The heading and three sessions: the rows below stand still from one exercise to the next.
    lblLastSessions->setMinimumHeight(lblLastSessions->fontMetrics().lineSpacing() * 4);
    toolboxRow(lblSuggestion, cmdSuggestion);

    // On a wide screen the form stands in the middle of the panel, at the top.
    auto* across = new QHBoxLayout;
    // Stretches of 1, 100 and 1 give the content nearly all the width until its maximum width
    // stops it; then the two side stretches centre it.
    across->addStretch(1);
    across->addWidget(content, 100);
    across->addStretch(1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(across);
    // The trailing stretch takes the spare height, so the form stays at the top of the panel.
    outer->addStretch(1);

    // The Save button at least the size of the design (1080 x 435 twips).
    cmdApply->setMinimumWidth(std::max(cmdApply->sizeHint().width(), charWidth * 12));
    // Both toolbox buttons take the larger of their hints, with a floor of 12 characters, so they
    // line up in one column.
    const int toolboxButton = std::max(
        {cmdSameAsLast->sizeHint().width(), cmdSuggestion->sizeHint().width(), charWidth * 12});
    cmdSameAsLast->setMinimumWidth(toolboxButton);
    cmdSuggestion->setMinimumWidth(toolboxButton);
}

// Maps a field to its control so Save can move focus to a field named by validation or by the
// database; None and any unmapped field give nullptr, which focusBox skips.
QWidget* ExerciseLogPanel::box(LogField field) const
{
    switch (field) {
    case LogField::Date:
        return cboDate;
    case LogField::Location:
        return cboWorkoutLocation;
    case LogField::Duration:
        return txtDuration;
    case LogField::Sets:
        return txtSets;
    case LogField::Reps:
        return txtReps;
    case LogField::Weight:
        return txtWeight;
    case LogField::Time:
        return txtTime;
    case LogField::Distance:
        return txtDistance;
    case LogField::Course:
        return cboCourse;
    case LogField::Description:
        return txtDescription;
    case LogField::None:
        break;
    }
    return nullptr;
}

// --- Lists --------------------------------------------------------------------------

void ExerciseLogPanel::SetUpDate()
{
    // The list is rebuilt from today's date each call; index 0 is the entry that SameAsLastTime
    // treats as today, and Save takes the chosen entry's text as it stands.
    cboDate->clear();
    cboDate->addItems(LogDateEntries(Clock::today()));
    cboDate->setCurrentIndex(0);
}

// With the feature off only the controls are disabled, and their lists and texts stay as they
// were; with it on both lists are reloaded from the database each call.
void ExerciseLogPanel::SetUpLocations(bool locationFeature)
{
    m_locationFeature = locationFeature;
    if (!locationFeature) {
        for (QWidget* w : std::initializer_list<QWidget*>{cboWorkoutLocation, txtDuration,
                                                          SpinButton6, cboCourse})
            w->setEnabled(false);
        return;
    }
    BusyPointer busy;
    txtDuration->setEnabled(true);
    SpinButton6->setEnabled(true);
    cboWorkoutLocation->setEnabled(true);
    fillList(cboWorkoutLocation, NameList::Locations, Settings().DefaultLocation,
             QStringLiteral("locations"));
    cboCourse->setEnabled(true);
    fillList(cboCourse, NameList::Courses, Settings().DefaultCourse, QStringLiteral("courses"));
}

// Fills one list with "(none)" followed by the sorted names, then picks the entry equal to the
// stored setting.
void ExerciseLogPanel::fillList(QComboBox* list, NameList source, const QString& setting,
                                const QString& what)
{
    // clear, addItems and setCurrentIndex all emit currentTextChanged; the raised counter keeps
    // otherBox_Change from enabling Save.
    ++m_quiet; // filling the lists is no change of the entry
    list->clear();
    QStringList names;
    // If the read fails, names stays empty, and the list holds only the "(none)" entry.
    Guarded(window(), QStringLiteral("An error occurred loading the ") + what + QStringLiteral("."),
            [&] { names = ListNames(Tables().database(), source); });
    // The list is sorted without regard to case; "(none)" stays first.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    list->addItem(NoneItem());
    list->addItems(names);
    // "(none)" is the fallback; the loop then picks the first entry whose text matches the setting
    // exactly, case included.
    list->setCurrentIndex(0);
    for (int i = 0; i < list->count(); ++i) {
        if (list->itemText(i) == setting) {
            list->setCurrentIndex(i);
            break;
        }
    }
    --m_quiet;
}

// --- Labels and state ---------------------------------------------------------------

void ExerciseLogPanel::DisableLogLabels()
{
    // Save is disabled along with the labels, so a reset panel cannot save until an edit enables
    // it again.
    for (QWidget* w : std::initializer_list<QWidget*>{
             lblWorkout1, lblDate, lblLocation, lblDuration, lblWorkout2, lblSets, lblReps,
             lblWeight, lblTime, lblDistance, lblCourse, lblDescription, cmdApply})
        w->setEnabled(false);
}

void ExerciseLogPanel::EnableBaseLogLabels()
{
    // Only the labels both kinds of exercise use; applyKind enables or disables the strength and
    // cardio labels.
    for (QWidget* w : std::initializer_list<QWidget*>{lblWorkout1, lblDate, lblLocation,
                                                      lblDuration, lblWorkout2, lblDescription})
        w->setEnabled(true);
}

// Every box is written under m_quiet, so a reset never enables Save or changes the status text.
void ExerciseLogPanel::ResetLog()
{
    ++m_quiet;
    setMostRecent(NoSetsLoggedText());
    DisableLogLabels();
    for (QLineEdit* box : {txtSets, txtReps, txtWeight, txtTime, txtDistance})
        box->setText(kZero);
    txtDuration->setText(kDefaultDuration);
    setDescription(QString());
    setTitle(kCaption);
    setWorkout2(kWorkout2);
    // No exercise is being logged until the tree loads one.
    m_exercise.clear();
    m_muscleGroup.clear();
    m_sessions.clear();
    m_facts = {};
    // With no exercise loaded, showToolbox empties the session, suggestion and plate texts.
    showToolbox();
    cmdApply->setEnabled(false);
    --m_quiet;
}

// Only stored: the next LoadExercise, Save or loadToolbox queries with it, and nothing shown is
// reloaded here.
void ExerciseLogPanel::setTrainee(const QString& trainee)
{
    m_trainee = trainee;
}

// The boxes and the loaded exercise are kept; only the whole panel is disabled and the title
// reset.
void ExerciseLogPanel::DisableForNonExercise()
{
    setEnabled(false);
    setTitle(kCaption);
}

void ExerciseLogPanel::ClearDescription()
{
    // Clearing under m_quiet, so the empty description does not count as an edit.
    ++m_quiet;
    setDescription(QString());
    --m_quiet;
}

void ExerciseLogPanel::setMostRecent(const QString& text)
{
    lblMostRecentLog->setText(text);
    lblMostRecentLog->setAccessibleName(text);
}

void ExerciseLogPanel::setWorkout2(const QString& text)
{
    lblWorkout2->setText(text);
    lblWorkout2->setAccessibleName(text);
}

void ExerciseLogPanel::setBoxText(QLineEdit* box, const QString& text)
{
    if (box->text() != text)
        box->setText(text); // the Change handler runs only for a real change
}

// Picks the course without touching Save: the selection change is made under m_quiet.
void ExerciseLogPanel::chooseCourse(const QString& course)
{
    // The exercise's own last course, else the default course; never the
    // course of the exercise loaded before.
    const QString wanted = course.isEmpty() ? Settings().DefaultCourse : course;
    // MatchFixedString with MatchCaseSensitive asks for an exact, whole-text match, so "Track"
    // does not find "track".
    int index = cboCourse->findText(wanted, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0)
        index = 0; // "(none)"
    ++m_quiet;
    cboCourse->setCurrentIndex(index);
    --m_quiet;
}

void ExerciseLogPanel::setDescription(const QString& text)
{
    if (txtDescription->toPlainText() != text)
        txtDescription->setPlainText(text);
}

// --- Loading an exercise ------------------------------------------------------------

void ExerciseLogPanel::LoadExercise(const QString& exercise, const QString& program,
                                    const QString& muscleGroup)
{
    // Fills the panel for one exercise; a trainee set through setTrainee must come first, since
    // both the latest entry and the toolbox are read for m_trainee.
    BusyPointer busy;
    EnableBaseLogLabels();
    m_exercise = exercise;

    // The second lambda receives the database error; the steps after this call still run, so the
    // panel is enabled even when the read failed.
    Guarded(
        [&] {
            const std::optional<LogEntryValues> latest =
                LatestLogEntry(Tables().database(), m_trainee, exercise);
            // Example: a latest entry with sets "3", reps "10" and no weight leaves 3, 10 and 0 in
            // the boxes.
            if (latest) {
                setMostRecent(MostRecentLogText(exercise, latest->date));
                SetStatusText(QStringLiteral("same"), kEnterValues);
                const struct
                {
                    const std::optional<QString>& value;
                    QLineEdit* box;
                } copies[] = {{latest->sets, txtSets},
                              {latest->reps, txtReps},
                              {latest->weight, txtWeight},
                              {latest->time, txtTime},
                              {latest->distance, txtDistance}};
                // Only this exercise's last entry fills the boxes: a field it
                // left empty is 0, never what the exercise before left there.
                for (const auto& c : copies)
                    setBoxText(c.box, c.value ? *c.value : kZero);
                // The last note is shown, greyed, but saved only when typed.
                setDescription(QString());
                // The placeholder only shows when the box is empty, so the previous note is
                // visible but Save reads an empty description unless one is typed.
                txtDescription->setPlaceholderText(latest->description.value_or(QString()));
                chooseCourse(latest->course.value_or(QString()));
            } else {
                setMostRecent(NoSetsLoggedText());
                for (QLineEdit* box : {txtSets, txtReps, txtWeight, txtTime, txtDistance})
                    setBoxText(box, kZero);
                setDescription(QString());
                txtDescription->setPlaceholderText(QString());
                chooseCourse(QString());
            }
            setWorkout2(kWorkout2);
        },
        [this](const DbError& error) {
            ShowError(window(), QStringLiteral("An error occurred loading the exercise log. ") +
                                    error.text());
        });

    // Stored before loadToolbox and applyKind, because both, through showToolbox and
    // IsCardioGroup, read m_muscleGroup.
    m_muscleGroup = muscleGroup;
    loadToolbox();
    applyKind(IsCardioGroup(muscleGroup));
    setEnabled(true);
    // No blank follows the dots: an exercise named "Squat" gives "Specific workout details
    // for...Squat".
    setWorkout2(QStringLiteral("Specific workout details for...") + exercise);
    setTitle(kCaption + QStringLiteral(" for ") + program);
}

// Switches the field sets by kind: a strength exercise uses sets, repetitions and weight, a cardio
// one time, distance and course; the duration is set by SetUpLocations alone.
void ExerciseLogPanel::applyKind(bool cardio)
{
    for (QWidget* w :
         std::initializer_list<QWidget*>{txtSets, lblSets, txtReps, lblReps, txtWeight, lblWeight,
                                         SpinButton1, SpinButton2, SpinButton3})
        w->setEnabled(!cardio);
    for (QWidget* w : std::initializer_list<QWidget*>{lblCourse, SpinButton4, SpinButton5, txtTime,
                                                      lblTime, txtDistance, lblDistance})
        w->setEnabled(cardio);
    // The course box belongs to the location and course feature too.
    cboCourse->setEnabled(cardio && m_locationFeature);
}

// --- Handlers -------------------------------------------------------------------------

void ExerciseLogPanel::numberBox_Change()
{
    // A counter rather than a flag, so nested quiet sections, such as ResetLog calling
    // setDescription, end together without one end re-enabling changes too early.
    if (m_quiet > 0)
        return;
    cmdApply->setEnabled(true);
    SetStatusText(QStringLiteral("same"), kEnterValues);
}

void ExerciseLogPanel::otherBox_Change()
{
    if (m_quiet > 0)
        return;
    cmdApply->setEnabled(true);
}

bool ExerciseLogPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The number boxes and the description select their whole text on GotFocus;
    // every control here but the description is a single-line one.
    const bool description = watched == txtDescription;
    // The list holds QLineEdit pointers; std::find compares each one with the watched QObject
    // pointer.
    const auto numberBoxes = {txtDuration, txtSets, txtReps, txtWeight, txtTime, txtDistance};
    const bool numberBox =
        std::find(numberBoxes.begin(), numberBoxes.end(), watched) != numberBoxes.end();
    // The focus event is not consumed: after queuing the select-all it falls through to the base
    // filter.
    if (event->type() == QEvent::FocusIn) {
        // GotFocus: select the whole text (after the click that gave the focus).
        if (description)
            QMetaObject::invokeMethod(txtDescription, &QPlainTextEdit::selectAll,
                                      Qt::QueuedConnection);
        else if (numberBox)
            QMetaObject::invokeMethod(static_cast<QLineEdit*>(watched), &QLineEdit::selectAll,
                                      Qt::QueuedConnection);
    } else if (event->type() == QEvent::KeyPress && toolboxKey(static_cast<QKeyEvent*>(event))) {
        return true;
    } else if (event->type() == QEvent::KeyPress && !description &&
               qobject_cast<QPushButton*>(watched) == nullptr) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            pressDefaultButton();
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

void ExerciseLogPanel::pressDefaultButton()
{
    // Enter does nothing while Save is disabled or the panel is, so an unchanged or cleared entry
    // is not written by a keystroke.
    if (cmdApply->isEnabled() && isEnabled())
        cmdApply->click();
}

// Stepping up always goes through; stepping down is judged by SpinDown for the field, and a
// refusal shows its message instead of changing the box.
void ExerciseLogPanel::spin(QLineEdit* box, LogField field, bool up)
{
    if (up) {
        box->setText(SpinUp(box->text()));
        return;
    }
    const SpinDownResult result = SpinDown(box->text(), field);
    if (result.refused) {
        showMessage(result.message);
        // When SpinDown asks for it, the repetitions and weight go back to 0 along with the
        // refusal.
        if (result.resetRepsAndWeight) {
            txtReps->setText(kZero);
            txtWeight->setText(kZero);
        }
        return;
    }
    // setText fires textChanged, so a spin is a user edit: it enables Save and, for the weight,
    // redraws the plates.
    box->setText(result.newText);
}

void ExerciseLogPanel::showMessage(const QString& text)
{
    // OK button, the program's title (no title of its own).
    Prompt::current().show(window(), {text, AppTitle(), Prompt::Buttons::Ok, Prompt::Icon::None});
}

// Does nothing for a field without a control, for example LogField::None.
void ExerciseLogPanel::focusBox(LogField field)
{
    if (QWidget* w = box(field))
        w->setFocus(Qt::OtherFocusReason);
}

// --- Save ---------------------------------------------------------------------------

bool ExerciseLogPanel::Save()
{
    BusyPointer busy;

    // The texts are passed raw; ValidateLogSave does the parsing and range checks and returns the
    // fields to write.
    LogSaveInput input;
    input.trainee = m_trainee;
    input.dateEntry = cboDate->currentText();
    input.exercise = m_exercise;
    input.muscleGroup = m_muscleGroup;
    input.locationFeature = m_locationFeature;
    input.sets = txtSets->text();
    input.reps = txtReps->text();
    input.weight = txtWeight->text();
    input.time = txtTime->text();
    input.distance = txtDistance->text();
    input.duration = txtDuration->text();
    input.location = cboWorkoutLocation->currentText();
    input.course = cboCourse->currentText();
    input.description = txtDescription->toPlainText();

    const LogSaveResult result = ValidateLogSave(input);
    if (!result.ok) {
        // A result with an error number is shown as an error; one without is a plain OK message;
        // either way focus moves to the field it names.
        if (result.errorNumber != 0)
            ShowError(window(), result.message);
        else
            showMessage(result.message);
        focusBox(result.focus);
        return false;
    }

    LogEntryRefusal refusal;
    const bool saved = Guarded([&] { AddLogEntry(Tables().database(), result.fields, &refusal); },
                               [&](const DbError& error) {
                                   // refusal is filled by AddLogEntry when it fails; its column is
                                   // mapped back to a field for the message and the focus.
                                   const LogField refused = LogFieldOfColumn(refusal.column);
                                   QString detail;
                                   // The size detail is added only for a too-small column that
                                   // maps to a field and has a known size; otherwise SaveErrorText
                                   // gets an empty detail.
                                   if (error.code() == DbErrorCode::FieldTooSmall &&
                                       refused != LogField::None && refusal.columnSize > 0)
                                       detail = TooLongText(refused, refusal.columnSize);
                                   ShowError(window(), SaveErrorText(error.number(), detail));
                                   focusBox(refused);
                               });
    if (!saved)
        return false;

    // Disabled until the next edit, so pressing Enter again does not write the same entry twice.
    cmdApply->setEnabled(false);
    // The entry just written is now the latest one.
    setMostRecent(MostRecentLogText(m_exercise, result.value(QStringLiteral("Date")).toDate()));
    SetStatusText(QStringLiteral("same"), QStringLiteral("Enter another exercise set."));
    loadToolbox();
    // Needs both a timer from attachRestTimer and the rest-timer setting; the rest length comes
    // from the per-exercise table, else the default.
    if (m_restTimer && m_training.restTimer) {
        // A second Save starts the count again.
        m_restExercise = m_exercise;
        m_restTimer->start(Toolbox::RestFor(m_restTimes, m_exercise, IsCardioGroup(m_muscleGroup),
                                            m_training.defaultRest));
    }
    return true;
}

// --- Toolbox --------------------------------------------------------------------------

void ExerciseLogPanel::attachRestTimer(RestTimer* timer)
{
    // A null timer leaves the rest features off: Save, AdjustRest and Escape all check m_restTimer
    // first.
    m_restTimer = timer;
    if (timer)
        connect(timer, &RestTimer::adjustRequested, this, &ExerciseLogPanel::AdjustRest);
}

void ExerciseLogPanel::ApplySettings()
{
    // Re-reads the same settings the constructor read; the sessions and facts are not reloaded,
    // only shown again under the new settings.
    m_training = Toolbox::CurrentTrainingSettings();
    m_restTimes = Toolbox::RestTimesFrom(Settings().RestTimes);
    applyUnits();
    // Turning the rest timer off in the settings stops a running count at once.
    if (!m_training.restTimer && m_restTimer)
        m_restTimer->stop();
    showToolbox();
}

void ExerciseLogPanel::applyUnits()
{
    // Only the names change: the numbers stored stay as they are.
    const Units units = Units::current();
    // Example: a weight unit "kg" gives the label "Weight (kg)", also used as the box's accessible
    // name.
    const QString weight = QStringLiteral("Weight (") + units.weight() + QLatin1Char(')');
    const QString distance = QStringLiteral("Distance (") + units.distance() + QLatin1Char(')');
    lblWeight->setText(weight);
    txtWeight->setAccessibleName(weight);
    lblDistance->setText(distance);
    txtDistance->setAccessibleName(distance);
}

// Reads the last sessions and training facts for the loaded exercise, then redraws the toolbox.
void ExerciseLogPanel::loadToolbox()
{
    // Cleared first, so with no exercise, a closed database or a failed read the toolbox shows
    // empty rather than the previous exercise's data.
    m_sessions.clear();
    m_facts = {};
    if (!m_exercise.isEmpty() && Tables().isOpen()) {
        Guarded(
            [&] {
                // One more session than shown: the oldest shown compares with it.
                m_sessions = Toolbox::GroupSessions(
                    LastSessionRows(Tables().database(), m_trainee, m_exercise, 4));
                m_facts = TrainingFacts(Tables().database(), m_trainee, m_exercise);
            },
            [this](const DbError& error) {
                ShowError(window(),
                          QStringLiteral("An error occurred reading the last sessions. ") +
                              error.text());
            });
    }
    showToolbox();
}

// Rebuilds the toolbox texts and visibility from m_sessions, m_facts and the settings, without
// reading the database.
void ExerciseLogPanel::showToolbox()
{
    const Units units = Units::current();
    const bool loaded = !m_exercise.isEmpty();
    const bool cardio = IsCardioGroup(m_muscleGroup);

    // Which parts show follows the preferences alone: showing a control lays
    // the whole window out again at once, too slow for every exercise loaded.
    // A part that has nothing to say for this exercise stays, empty.
    QString sessions;
    // A text is built only when an exercise is loaded and the setting is on; otherwise the label
    // holds an empty string.
    if (loaded && m_training.lastSessions) {
        const QStringList lines = Toolbox::SessionLines(m_sessions, cardio, units);
        sessions = lines.isEmpty() ? QStringLiteral("Last sessions: none yet.")
                                   : QStringLiteral("Last sessions:\n") + lines.join(u'\n');
    }
    lblLastSessions->setText(sessions);
    lblLastSessions->setAccessibleName(sessions);
    lblLastSessions->setVisible(m_training.lastSessions);
    cmdSameAsLast->setVisible(m_training.lastSessions);
    // Same-as-last is offered only when at least one session was read.
    cmdSameAsLast->setEnabled(m_training.lastSessions && !m_sessions.isEmpty());

    // Reset on every redraw, so UseSuggestion never applies a suggestion computed for an earlier
    // exercise or setting.
    m_suggestion.reset();
    const bool barbell = Toolbox::IsBarbell(m_facts.equipmentType);
    QString suggestion;
    if (loaded && !cardio && m_training.suggestion) {
        m_suggestion = Toolbox::Suggest(
            m_sessions, Toolbox::TargetFor(m_facts.levelReps), m_training.step,
            barbell ? std::optional<Toolbox::PlateSetup>(m_training.plateSetup) : std::nullopt);
        suggestion = m_suggestion
                         ? Toolbox::SuggestionText(*m_suggestion, units)
                         : QStringLiteral("No suggestion yet: it follows from the last session.");
    }
    lblSuggestion->setText(suggestion);
    lblSuggestion->setAccessibleName(suggestion);
    lblSuggestion->setVisible(m_training.suggestion);
    cmdSuggestion->setVisible(m_training.suggestion);
    cmdSuggestion->setEnabled(m_suggestion.has_value());

    // Read by showPlates on each weight change; plates are shown only for a loaded, non-cardio,
    // barbell exercise with the setting on.
    m_platesApply = loaded && !cardio && barbell && m_training.plates;
    lblPlates->setVisible(m_training.plates);
    showPlates();
}

void ExerciseLogPanel::showPlates()
{
    QString text;
    double weight = 0;
    // Example: "100" gives the plate text for 100 with the current setup; "abc", "0" or a negative
    // weight give an empty label.
    if (m_platesApply && ParseNumeric(txtWeight->text(), &weight) && weight > 0)
        text = Toolbox::PlateText(weight, m_training.plateSetup, Units::current());
    // An unchanged text is not set again, so typing that leaves the plates the same does not touch
    // the label.
    if (text == lblPlates->text())
        return;
    lblPlates->setText(text);
    lblPlates->setAccessibleName(text);
}

// Copies the first row of the first session group into the boxes of the current kind; a missing
// value becomes "0".
void ExerciseLogPanel::SameAsLastTime()
{
    if (m_sessions.isEmpty() || m_sessions.first().rows.isEmpty() || !m_training.lastSessions ||
        !isEnabled())
        return;
    const LogSessionRow& row = m_sessions.first().rows.first();
    const auto number = [](const std::optional<double>& value) {
        return ShortNumber(value.value_or(0));
    };
    // Only the kind's own boxes are filled; the course is copied only when the location feature
    // gives it a list.
    if (IsCardioGroup(m_muscleGroup)) {
        setBoxText(txtTime, number(row.time));
        setBoxText(txtDistance, number(row.distance));
        if (m_locationFeature)
            chooseCourse(row.course);
    } else {
        setBoxText(txtSets, number(row.sets));
        setBoxText(txtReps, number(row.reps));
        setBoxText(txtWeight, number(row.weight));
    }
    // The entry is today's.
    cboDate->setCurrentIndex(0);
    // setText drops any selection, so a focused number box is selected again and the next
    // keystroke replaces its value.
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget()))
        box->selectAll();
}

// Fills sets, repetitions and weight from the last computed suggestion; it is never used for
// cardio, which gets none.
void ExerciseLogPanel::UseSuggestion()
{
    if (!m_suggestion || !m_training.suggestion || !isEnabled() || IsCardioGroup(m_muscleGroup))
        return;
    // Like any edit through setBoxText, a changed value fires the change handler, enabling Save.
    setBoxText(txtSets, QString::number(m_suggestion->sets));
    setBoxText(txtReps, QString::number(m_suggestion->reps));
    setBoxText(txtWeight, ShortNumber(m_suggestion->weight));
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget()))
        box->selectAll();
}

// Changes the stored rest for an exercise by seconds, saves the table as a setting and, if the
// timer runs, changes the count too.
void ExerciseLogPanel::AdjustRest(int seconds)
{
    if (!m_training.restTimer)
        return;
    const bool running = m_restTimer && m_restTimer->isRunning();
    const QString exercise = running ? m_restExercise : m_exercise;
    if (exercise.isEmpty())
        return;
    // While the timer runs, the rest is looked up with cardio false for m_restExercise; otherwise
    // with the loaded exercise's group.
    const bool cardio = running ? false : IsCardioGroup(m_muscleGroup);
    // Example: a stored rest of 90 and -30 give 60, shown as "1:00"; a rest of 20 and -30 clamp to
    // 0.
    const int rest = std::max(
        Toolbox::RestFor(m_restTimes, exercise, cardio, m_training.defaultRest) + seconds, 0);
    m_restTimes.insert(exercise, rest);
    // The whole table is written back as text under "RestTimes", which the constructor and
    // ApplySettings read.
    ChangeSetting(window(), QStringLiteral("RestTimes"), Toolbox::RestTimesText(m_restTimes));
    if (running)
        m_restTimer->adjust(seconds);
    SetStatusText(QStringLiteral("same"), QStringLiteral("Rest after ") + exercise +
                                              QStringLiteral(": %1:%2").arg(rest / 60).arg(
                                                  rest % 60, 2, 10, QLatin1Char('0')));
}

// Returns true when the key was handled, so eventFilter consumes it.
bool ExerciseLogPanel::toolboxKey(const QKeyEvent* key)
{
    const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
    // Escape is consumed only when it stops a running or finished timer; otherwise it passes on to
    // the window.
    if (key->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        if (m_restTimer && (m_restTimer->isRunning() || m_restTimer->isOver())) {
            m_restTimer->stop();
            return true;
        }
        return false;
    }
    // Every other shortcut needs Ctrl without Alt or Meta; a plain key or an Alt combination is
    // never taken.
    if (!(modifiers & Qt::ControlModifier) || (modifiers & (Qt::AltModifier | Qt::MetaModifier)))
        return false;
    switch (key->key()) {
    case Qt::Key_D:
        // Ctrl+D and Ctrl+G need Ctrl alone, so Ctrl+Shift+D is left to others.
        if (modifiers != Qt::ControlModifier)
            return false;
        SameAsLastTime();
        return true;
    case Qt::Key_G:
        if (modifiers != Qt::ControlModifier)
            return false;
        UseSuggestion();
        return true;
    // Plus and minus accept Shift as well, since "+" is often typed with Shift; Key_Equal lets
    // Ctrl+= work without Shift. Each press moves the rest by 30 seconds.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        AdjustRest(30);
        return true;
    case Qt::Key_Minus:
        AdjustRest(-30);
        return true;
    default:
        return false;
    }
}
