/*
 * Builds a four-tab preferences dialog. Each tab has its own Apply button, which checks and writes
 * only that tab's settings and then emits settingsChanged; OK is connected only to accept. The
 * constructor creates all tabs first, then Form_Load fills every control from the stored settings
 * and the training settings, and fills the routine, location and course lists from the open
 * tables. Apply handlers turn control states into setting name and value pairs through helper
 * functions and write them in order with ChangeSetting, stopping at the first write that fails.
 * FillTrainingTab runs again after a unit change because the training captions name the weight
 * unit.
 */
#include "ui/dialogs/frmOptions.h"

#include "app/Guard.h"
#include "app/Helpers.h"
#include "app/NoneItem.h"
#include "app/Prompt.h"
#include "app/Settings.h"
#include "app/Units.h"
#include "data/ListQueries.h"
#include "data/SharedTables.h"
#include "ui/dialogs/DialogRules.h"
#include "ui/main/Toolbox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Yes/no settings are compared with this exact text; any other value counts as no.
const QString kYes = QStringLiteral("Y");

// Sets the object name, installs what's-this help, and returns the same pointer with its own type
// so the result can be stored in a typed member.
template <typename T> T* named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    InstallWhatsThis(widget);
    return widget;
}

// With auto-default off, a focused Apply button does not take Enter from the dialog's default OK
// button.
QPushButton* applyButton(QWidget* parent, const QString& name)
{
    auto* button = named(new QPushButton(QStringLiteral("&Apply"), parent), name);
    button->setAutoDefault(false);
    return button;
}

// "(none)" and then `names`; selects the first entry equal to `current`.
void fillNames(QComboBox* box, const QStringList& names, const QString& current)
{
    // The list is rebuilt from empty on each call, so repeated fills do not pile up entries.
    box->clear();
    box->addItem(NoneItem());
    box->addItems(names);
    // Index 0 is selected first so that an unmatched value leaves the box on the none entry.
    box->setCurrentIndex(0);
    // The match is exact and case-sensitive: a stored "Legs" does not select "legs", and a
    // duplicated name selects its first copy.
    const int found = box->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0)
        box->setCurrentIndex(found);
}

} // namespace

frmOptions::frmOptions(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Preferences"));
    SetWindowHelp(this, HelpTopic::Preferences);

    tabOptions = named(new QTabWidget(this), QStringLiteral("tabOptions"));
    // Tabs are added in this order, and the ampersands give each one an Alt shortcut.
    tabOptions->addTab(createSettingsTab(), QStringLiteral("&Settings"));
    tabOptions->addTab(createInternationalTab(), QStringLiteral("&International"));
    tabOptions->addTab(createOtherTab(), QStringLiteral("Ot&her programs"));
    tabOptions->addTab(createTrainingTab(), QStringLiteral("Trainin&g"));

    cmdOK = named(new QPushButton(QStringLiteral("&OK"), this), QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    auto* column = new QVBoxLayout(this);
    column->addWidget(tabOptions);
    column->addLayout(buttons);
    // A fixed-size constraint sizes the dialog to its widest tab and makes it non-resizable.
    column->setSizeConstraint(QLayout::SetFixedSize);

    // Form_Load comes after every tab exists because it sets controls on all four of them.
    Form_Load();
}

QWidget* frmOptions::createSettingsTab()
{
    auto* tab = new QWidget(this);
    tab->setObjectName(QStringLiteral("tabSettings"));

    auto* Frame6 = named(new QGroupBox(QStringLiteral("Show"), tab), QStringLiteral("Frame6"));
    chkToolbar =
        named(new QCheckBox(QStringLiteral("&Tool bar"), Frame6), QStringLiteral("chkToolbar"));
    chkLocation = named(new QCheckBox(QStringLiteral("&Location bar"), Frame6),
                        QStringLiteral("chkLocation"));
    chkStatusbar =
        named(new QCheckBox(QStringLiteral("Status ba&r"), Frame6), QStringLiteral("chkStatusbar"));
    chkTips = named(new QCheckBox(QStringLiteral("Ti&ps"), Frame6), QStringLiteral("chkTips"));
    chkGetStarted = named(new QCheckBox(QStringLiteral("Introd&uction"), Frame6),
                          QStringLiteral("chkGetStarted"));
    auto* show = new QVBoxLayout(Frame6);
    for (QCheckBox* box : {chkToolbar, chkLocation, chkStatusbar, chkTips, chkGetStarted})
        show->addWidget(box);

    auto* Frame3 =
        named(new QGroupBox(QStringLiteral("View on startup"), tab), QStringLiteral("Frame3"));
    auto* views = new QVBoxLayout(Frame3);
    // The button ids 0 to 2 equal the positions in optStartupView and the stored ExerciseView
    // value, so the list order must match the captions.
    auto* viewGroup = new QButtonGroup(Frame3);
    const QStringList captions = {QStringLiteral("E&xercise log"), QStringLiteral("&Diary"),
                                  QStringLiteral("&Browser")};
    for (int i = 0; i < captions.size(); ++i) {
        auto* option =
            named(new QRadioButton(captions[i], Frame3), QStringLiteral("optStartupView%1").arg(i));
        viewGroup->addButton(option, i);
        views->addWidget(option);
        optStartupView << option;
    }
    views->addStretch();

    auto* Frame4 = named(new QGroupBox(QStringLiteral("Default wizard routine"), tab),
                         QStringLiteral("Frame4"));
    // The "w" mnemonic in the text moves focus to the routine box through the buddy set below.
    auto* routineText = new QLabel(QStringLiteral("If there is no match when assigning a routine "
                                                  "to a new trainee, then assign the follo&wing "
                                                  "routine..."),
                                   Frame4);
    routineText->setWordWrap(true);
    cboDefaultRoutine = named(new QComboBox(Frame4), QStringLiteral("cboDefaultRoutine"));
    cboDefaultRoutine->setAccessibleName(QStringLiteral("Default wizard routine"));
    routineText->setBuddy(cboDefaultRoutine);
    auto* routine = new QVBoxLayout(Frame4);
    routine->addWidget(routineText);
    routine->addWidget(cboDefaultRoutine);

    cboDefaultLocation = named(new QComboBox(tab), QStringLiteral("cboDefaultLocation"));
    cboDefaultLocation->setAccessibleName(QStringLiteral("Default location"));
    cboDefaultCourse = named(new QComboBox(tab), QStringLiteral("cboDefaultCourse"));
    cboDefaultCourse->setAccessibleName(QStringLiteral("Default course"));
    auto* defaults = new QFormLayout;
    defaults->addRow(QStringLiteral("Locatio&n"), cboDefaultLocation);
    defaults->addRow(QStringLiteral("&Course"), cboDefaultCourse);
    // The location and course rows are nested inside the routine group's layout, so they appear in
    // the same frame.
    routine->addLayout(defaults);

    cmdApply = applyButton(tab, QStringLiteral("cmdApply"));
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });

    auto* top = new QHBoxLayout;
    top->addWidget(Frame6);
    top->addWidget(Frame3);
    auto* applyRow = new QHBoxLayout;
    applyRow->addStretch();
    applyRow->addWidget(cmdApply);
    auto* column = new QVBoxLayout(tab);
    column->addLayout(top);
    column->addWidget(Frame4);
    column->addLayout(applyRow);
    // The minimum width of thirty "M" characters stops the wrapped explanation from squeezing into
    // a tall, narrow column.
    Frame4->setMinimumWidth(Frame4->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 30);
    return tab;
}

QWidget* frmOptions::createInternationalTab()
{
    auto* tab = new QWidget(this);
    tab->setObjectName(QStringLiteral("tabInternational"));
    auto* Frame1 = named(new QGroupBox(QStringLiteral("Length"), tab), QStringLiteral("Frame1"));
    optUSMeasures = named(new QRadioButton(QStringLiteral("&US (feet and inches)"), Frame1),
                          QStringLiteral("optUSMeasures"));
    optInternationalMeasures =
        named(new QRadioButton(QStringLiteral("I&nternational (metres and centimetres)"), Frame1),
              QStringLiteral("optInternationalMeasures"));
    auto* length = new QVBoxLayout(Frame1);
    length->addWidget(optUSMeasures);
    length->addWidget(optInternationalMeasures);

    auto* Frame2 = named(new QGroupBox(QStringLiteral("Weight"), tab), QStringLiteral("Frame2"));
    optUSWeight = named(new QRadioButton(QStringLiteral("US (&pounds)"), Frame2),
                        QStringLiteral("optUSWeight"));
    optInternationalWeight =
        named(new QRadioButton(QStringLiteral("Internationa&l (kilograms)"), Frame2),
              QStringLiteral("optInternationalWeight"));
    auto* weight = new QVBoxLayout(Frame2);
    weight->addWidget(optUSWeight);
    weight->addWidget(optInternationalWeight);

    cmdApplyMeasurements = applyButton(tab, QStringLiteral("cmdApplyMeasurements"));
    connect(cmdApplyMeasurements, &QPushButton::clicked, this,
            [this] { cmdApplyMeasurements_Click(); });
    auto* applyRow = new QHBoxLayout;
    applyRow->addStretch();
    applyRow->addWidget(cmdApplyMeasurements);
    auto* column = new QVBoxLayout(tab);
    column->addWidget(Frame1);
    column->addWidget(Frame2);
    column->addStretch();
    column->addLayout(applyRow);
    return tab;
}

QWidget* frmOptions::createOtherTab()
{
    auto* tab = new QWidget(this);
    tab->setObjectName(QStringLiteral("tabOther"));
    chkUseWord = named(new QCheckBox(QStringLiteral("Use the spelling chec&ker"), tab),
                       QStringLiteral("chkUseWord"));
    cmdApplyOther = applyButton(tab, QStringLiteral("cmdApplyOther"));
    connect(cmdApplyOther, &QPushButton::clicked, this, [this] { cmdApplyOther_Click(); });
    auto* applyRow = new QHBoxLayout;
    applyRow->addStretch();
    applyRow->addWidget(cmdApplyOther);
    auto* column = new QVBoxLayout(tab);
    column->addWidget(chkUseWord);
    column->addStretch();
    column->addLayout(applyRow);
    return tab;
}

QWidget* frmOptions::createTrainingTab()
{
    auto* tab = new QWidget(this);
    tab->setObjectName(QStringLiteral("tabTraining"));
    auto* FrameTraining = named(new QGroupBox(QStringLiteral("Show in the log panel"), tab),
                                QStringLiteral("FrameTraining"));
    chkLastSessions = named(new QCheckBox(QStringLiteral("&Last sessions of the exercise"), tab),
                            QStringLiteral("chkLastSessions"));
    chkSuggestion = named(new QCheckBox(QStringLiteral("&Next weight suggestion"), tab),
                          QStringLiteral("chkSuggestion"));
    chkPlates = named(new QCheckBox(QStringLiteral("&Plates for a barbell"), tab),
                      QStringLiteral("chkPlates"));
    chkRestTimer = named(new QCheckBox(QStringLiteral("&Rest timer after a Save"), tab),
                         QStringLiteral("chkRestTimer"));
    auto* show = new QVBoxLayout(FrameTraining);
    for (QCheckBox* box : {chkLastSessions, chkSuggestion, chkPlates, chkRestTimer})
        show->addWidget(box);

    // Each box is sized to hold the given number of digit widths plus 16 pixels: 6 for single
    // numbers, 28 for the plate list.
    const auto numberBox = [tab](const QString& name, const QString& accessibleName, int chars) {
        auto* box = named(new QLineEdit(tab), name);
        box->setAccessibleName(accessibleName);
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('0')) * chars + 16);
        return box;
    };
    txtStep = numberBox(QStringLiteral("txtStep"), QStringLiteral("Weight step"), 6);
    txtBarWeight = numberBox(QStringLiteral("txtBarWeight"), QStringLiteral("Bar weight"), 6);
    txtPlates = numberBox(QStringLiteral("txtPlates"), QStringLiteral("Plates"), 28);
    txtDefaultRest =
        numberBox(QStringLiteral("txtDefaultRest"), QStringLiteral("Default rest in seconds"), 6);
    auto* FrameWeights = named(new QGroupBox(QStringLiteral("Weights and rest"), tab),
                               QStringLiteral("FrameWeights"));
    auto* form = new QFormLayout(FrameWeights);
    // FillTrainingTab names the unit.
    form->addRow(QStringLiteral("&Weight step"), txtStep);
    form->addRow(QStringLiteral("&Bar weight"), txtBarWeight);
    form->addRow(QStringLiteral("Plat&es"), txtPlates);
    form->addRow(QStringLiteral("&Default rest (seconds)"), txtDefaultRest);

    cmdApplyTraining = applyButton(tab, QStringLiteral("cmdApplyTraining"));
    connect(cmdApplyTraining, &QPushButton::clicked, this, [this] { cmdApplyTraining_Click(); });
    auto* applyRow = new QHBoxLayout;
    applyRow->addStretch();
    applyRow->addWidget(cmdApplyTraining);
    auto* column = new QVBoxLayout(tab);
    column->addWidget(FrameTraining);
    column->addWidget(FrameWeights);
    column->addStretch();
    column->addLayout(applyRow);
    return tab;
}

void frmOptions::FillTrainingTab()
{
    // All controls on the tab are refreshed from the current training settings, so any unapplied
    // edits there are overwritten.
    const Toolbox::TrainingSettings training = Toolbox::CurrentTrainingSettings();
    chkLastSessions->setChecked(training.lastSessions);
    chkSuggestion->setChecked(training.suggestion);
    chkPlates->setChecked(training.plates);
    chkRestTimer->setChecked(training.restTimer);
    txtStep->setText(ShortNumber(training.step));
    txtBarWeight->setText(ShortNumber(training.plateSetup.bar));
    txtPlates->setText(Toolbox::PlatesText(training.plateSetup.plates));
    txtDefaultRest->setText(QString::number(training.defaultRest));
    // The weights are in the unit chosen on the International tab.
    const QString unit = Units::current().weight();
    const struct
    {
        QLineEdit* box;
        const char* caption;
    } captions[] = {{txtStep, "&Weight step (%1)"},
                    {txtBarWeight, "&Bar weight (%1)"},
                    {txtPlates, "Plat&es (%1)"}};
    // Each caption is rebuilt from its template rather than from the current text, so repeated
    // calls never add a second unit. For example, a unit text of "kg" gives "&Weight step (kg)".
    // The rest box keeps its own caption because it is in seconds.
    for (const auto& c : captions) {
        // The caption is found through the form layout of the edit's parent group; if that layout
        // is not a form or has no label for the box, the caption is left as it is.
        if (auto* form = qobject_cast<QFormLayout*>(c.box->parentWidget()->layout()))
            if (auto* label = qobject_cast<QLabel*>(form->labelForField(c.box)))
                label->setText(QString::fromLatin1(c.caption).arg(unit));
    }
}

void frmOptions::Form_Load()
{
    BusyPointer busy;
    CentreOverMainWindow(this);
    // A const reference is held, so the values read here are the ones current when the dialog
    // loads.
    const CurrentSettings& settings = Settings();
    (settings.USWeights == kYes ? optUSWeight : optInternationalWeight)->setChecked(true);
    (settings.USMeasures == kYes ? optUSMeasures : optInternationalMeasures)->setChecked(true);
    chkToolbar->setChecked(settings.ToolBar == kYes);
    chkLocation->setChecked(settings.LocationBar == kYes);
    chkStatusbar->setChecked(settings.StatusBar == kYes);
    chkTips->setChecked(settings.ShowTips == kYes);
    chkGetStarted->setChecked(settings.GetStarted == kYes);
    // Any stored value outside 0 to 2, for example 5 or -1, falls back to 0, the exercise log;
    // this keeps the index into optStartupView in range.
    const int view =
        settings.ExerciseView >= 0 && settings.ExerciseView <= 2 ? settings.ExerciseView : 0;
    optStartupView[view]->setChecked(true);
    chkUseWord->setChecked(settings.UseWordForSpellCheck == kYes);
    FillTrainingTab();

    // Location and course choices are available only when the tables are open and have the
    // location feature; otherwise their boxes stay disabled and are never filled.
    const bool locationFeature = Tables().isOpen() && Tables().locationFeature();
    cboDefaultLocation->setEnabled(locationFeature);
    cboDefaultCourse->setEnabled(locationFeature);
    // The settings-only controls above are filled before these database reads, so they keep their
    // values whatever happens in the reads.
    Guarded(this, QStringLiteral("An error occurred setting up the Preferences window."), [&] {
        QStringList routines = RoutineNameList(Tables().database());
        // Routines are sorted without regard to case; locations and courses keep the order in
        // which ListNames returns them.
        routines.sort(Qt::CaseInsensitive);
        fillNames(cboDefaultRoutine, routines, settings.DefaultWizardRoutine);
        if (locationFeature) {
            fillNames(cboDefaultLocation, ListNames(Tables().database(), NameList::Locations),
                      settings.DefaultLocation);
            fillNames(cboDefaultCourse, ListNames(Tables().database(), NameList::Courses),
                      settings.DefaultCourse);
        }
    });
}

void frmOptions::cmdApply_Click()
{
    BusyPointer busy;
    // A refusal message means the chosen default routine is not accepted; the message is shown and
    // focus returns to the box, and nothing on the tab is written.
    if (const auto refusal = DefaultRoutineRefusal(cboDefaultRoutine->currentText())) {
        ShowInformation(this, *refusal);
        cboDefaultRoutine->setFocus();
        return;
    }
    SettingsTabChoices choices;
    choices.toolBar = chkToolbar->isChecked();
    choices.locationBar = chkLocation->isChecked();
    choices.statusBar = chkStatusbar->isChecked();
    choices.tips = chkTips->isChecked();
    choices.getStarted = chkGetStarted->isChecked();
    // If no startup-view option is checked, startupView keeps the default from SettingsTabChoices.
    for (int i = 0; i < optStartupView.size(); ++i)
        if (optStartupView[i]->isChecked())
            choices.startupView = i;
    choices.defaultRoutine = cboDefaultRoutine->currentText();
    // The enabled state tells SettingsTabValues whether the location and course texts, which are
    // empty when never filled, should count.
    choices.locationFeature = cboDefaultLocation->isEnabled();
    choices.defaultLocation = cboDefaultLocation->currentText();
    choices.defaultCourse = cboDefaultCourse->currentText();
    // Writes stop at the first failed ChangeSetting; earlier writes stay, and settingsChanged is
    // still emitted.
    for (const SettingValue& value : SettingsTabValues(choices))
        if (!ChangeSetting(this, value.first, value.second))
            break;
    // The bars follow at once; the view on startup waits for the next start.
    emit settingsChanged();
}

void frmOptions::cmdApplyMeasurements_Click()
{
    // The weight choice comes first and the length choice second, as InternationalValues takes
    // them.
    for (const SettingValue& value :
         InternationalValues(optUSWeight->isChecked(), optUSMeasures->isChecked()))
        if (!ChangeSetting(this, value.first, value.second))
            break;
    // The weights of the Training tab follow the unit.
    FillTrainingTab();
    // Listeners are told even if a write failed part-way through.
    emit settingsChanged();
}

void frmOptions::cmdApplyOther_Click()
{
    // The result of the single write is not checked; the signal is emitted either way.
    ChangeSetting(this, QStringLiteral("UseWordForSpellCheck"), YesNo(chkUseWord->isChecked()));
    emit settingsChanged();
}

void frmOptions::cmdApplyTraining_Click()
{
    TrainingTabChoices choices;
    choices.lastSessions = chkLastSessions->isChecked();
    choices.suggestion = chkSuggestion->isChecked();
    choices.plates = chkPlates->isChecked();
    choices.restTimer = chkRestTimer->isChecked();
    choices.step = txtStep->text();
    choices.barWeight = txtBarWeight->text();
    choices.plateList = txtPlates->text();
    choices.defaultRest = txtDefaultRest->text();
    // The texts are checked in the current weight unit, so numbers are read as pounds or kilograms
    // according to the saved length and weight choice.
    const TrainingTabResult result = TrainingTabValues(choices, Units::current().usWeights);
    if (result.refusal) {
        ShowInformation(this, *result.refusal);
        // The refusal names the faulty box; any value other than the first three maps to the
        // default-rest box.
        QLineEdit* box = result.box == TrainingBox::Step        ? txtStep
                         : result.box == TrainingBox::BarWeight ? txtBarWeight
                         : result.box == TrainingBox::Plates    ? txtPlates
                                                                : txtDefaultRest;
        box->setFocus();
        // Selecting the whole text lets the user type over the refused value straight away.
        box->selectAll();
        return;
    }
    // The values are written only after the whole tab has been accepted, so a refusal leaves all
    // training settings unchanged.
    for (const SettingValue& value : result.values)
        if (!ChangeSetting(this, value.first, value.second))
            break;
    emit settingsChanged();
}
