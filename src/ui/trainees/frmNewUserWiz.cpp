/*
 * Runs the eight-page wizard that adds a trainee: introduction, name, age, workout type, place,
 * sport, experience and review. The constructor fills the answers with defaults: the system user's
 * name, the first sport and the first option of every group. As a result, only the name and age
 * pages can be incomplete. WizardFrame drives the pages through the four overrides.
 * CheckPageBeforeNext is the only writer of m_age, which answers() then reports. FinishWizard adds
 * the trainee with a starting routine and today's date. It then stores the units, when they were
 * asked on the first page, and emits traineeAdded.
 */
#include "ui/trainees/frmNewUserWiz.h"

#include "app/Clock.h"
#include "app/Guard.h"
#include "app/Helpers.h"
#include "app/NoneItem.h"
#include "app/Prompt.h"
#include "app/Settings.h"
#include "app/SpinButton.h"
#include "app/Units.h"
#include "data/SharedTables.h"
#include "data/TraineeQueries.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Numbers 1 to 8 match the eight slides passed to WizardFrame, with Review as the last.
enum Page
{
    Introduction = 1,
    Name,
    Age,
    Type,
    Where,
    Sport,
    Experience,
    Review
};

// The name of the user logged on to the system, at most 39 characters.
QString systemUserName()
{
    // USER first, then LOGNAME. A 45-character name keeps its first 39 characters. When neither
    // variable is set the name is empty, which leaves the Name page incomplete.
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("LOGNAME");
    return name.left(39);
}

QPixmap wizardPicture()
{
    return ProgramIcon(QStringLiteral("icons/wizard-trainee.svg")).pixmap(QSize(126, 221));
}

} // namespace

frmNewUserWiz::frmNewUserWiz(QWidget* parent)
    : WizardFrame(QStringLiteral("frmNewUserWiz"), QStringLiteral("New trainee"), 8, parent)
{
    BusyPointer busy;
    setSlidePicture(1, wizardPicture());
    setSlidePicture(8, closingPicture());
    setWindowHelpTopic(HelpTopic::NewTrainee);
    buildPages();
    CentreOverMainWindow(this);

    txtNewName->setText(systemUserName());
    // The list is sorted, and its first row is made current so that answers() has a sport name
    // whenever the list has entries.
    QStringList sports = NewTrainee::Sports();
    lstSport->addItems(sports);
    lstSport->sortItems();
    lstSport->setCurrentRow(0);
    // If the levels cannot be read, the wizard still opens, with the five experience options left
    // without captions.
    Guarded([this] { loadLevels(); },
            [this](const DbError& error) {
                ShowInformation(
                    this, GuardMessage(QStringLiteral("An error occurred starting up the wizard."),
                                       error));
            });
    // With one option checked in each group, checkedId() is never -1 when answers() reads these
    // groups.
    optType[0]->setChecked(true);
    optWhere[0]->setChecked(true);
    optSpecificSport[0]->setChecked(true);
    optExpertise[0]->setChecked(true);
    // Enabled only while "Yes" is chosen on the sport page; see the idClicked connection in
    // buildPages.
    lstSport->setEnabled(false);
}

// Each radio's group id is its caption's position, and its object name is `name` plus that
// position, for example "optType0". The group and the radios are handed back through `group` and
// `options`. The frame is returned so a page can add more widgets under the options.
QGroupBox* frmNewUserWiz::optionFrame(int page, const QString& caption, const QString& name,
                                      const QStringList& captions, QButtonGroup*& group,
                                      QList<QRadioButton*>& options)
{
    auto* frame = new QGroupBox(caption, pageContent(page));
    frame->setObjectName(QStringLiteral("fra") + name);
    auto* column = new QVBoxLayout(frame);
    group = new QButtonGroup(frame);
    for (int i = 0; i < captions.size(); ++i) {
        auto* option = new QRadioButton(captions[i], frame);
        option->setObjectName(name + QString::number(i));
        // A caption shows whole: the window grows to it.
        option->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        group->addButton(option, i);
        column->addWidget(option);
        options << option;
    }
    // Any option change makes the wizard re-evaluate its buttons.
    connect(group, &QButtonGroup::idClicked, this, [this] { UpdateWizardButtons(); });
    setPageColumn(page, {frame});
    return frame;
}

void frmNewUserWiz::buildPages()
{
    // Name.
    txtNewName = new QLineEdit(pageContent(Name));
    txtNewName->setObjectName(QStringLiteral("txtNewName"));
    txtNewName->setAccessibleName(QStringLiteral("Trainee name"));
    watchTextBox(txtNewName);
    setPageColumn(Name, {txtNewName});

    // Age.
    txtYearsOld = new QLineEdit(pageContent(Age));
    txtYearsOld->setObjectName(QStringLiteral("txtYearsOld"));
    txtYearsOld->setAccessibleName(QStringLiteral("Years old"));
    // Room for a three-digit age with its sign position.
    txtYearsOld->setMaximumWidth(
        txtYearsOld->fontMetrics().horizontalAdvance(QStringLiteral(" 000")) +
        txtYearsOld->fontMetrics().averageCharWidth() * 3);
    txtYearsOld->setAlignment(Qt::AlignRight);
    watchTextBox(txtYearsOld);
    SpinButton1 = new SpinButton(QStringLiteral("Years old"), pageContent(Age));
    SpinButton1->setObjectName(QStringLiteral("SpinButton1"));
    // Up and Down in the box step the age; Tab passes the arrows by.
    SpinButton1->attachTo(txtYearsOld);
    connect(SpinButton1, &SpinButton::spinUp, this, [this] { spinAge(true); });
    connect(SpinButton1, &SpinButton::spinDown, this, [this] { spinAge(false); });
    auto* ageRow = new QHBoxLayout;
    ageRow->addWidget(txtYearsOld);
    ageRow->addWidget(SpinButton1);
    ageRow->addStretch();
    auto* ageLayout = new QVBoxLayout(pageContent(Age));
    ageLayout->setContentsMargins(0, 0, 0, 0);
    ageLayout->addLayout(ageRow);
    ageLayout->addStretch();

    // The caption order fixes the ids that NewTrainee::TypeCode and PlaceCode receive: here
    // Bodybuilding is 0, General conditioning 1 and Endurance 2.
    optionFrame(Type, QStringLiteral("Select a type of workout..."), QStringLiteral("optType"),
                {QStringLiteral("B&odybuilding"), QStringLiteral("&General conditioning"),
                 QStringLiteral("&Endurance (cardiovascular)")},
                m_type, optType);
    optionFrame(Where, QStringLiteral("Click on a location..."), QStringLiteral("optWhere"),
                {QStringLiteral("at &home"), QStringLiteral("at a &club"),
                 QStringLiteral("both at home or at a c&lub")},
                m_where, optWhere);

    // Sport.
    QGroupBox* sportFrame = optionFrame(
        Sport, QStringLiteral("Are you training for a sport?"), QStringLiteral("optSpecificSport"),
        {QStringLiteral("No, I am not training for a specific sport."),
         QStringLiteral("&Yes, I am training for a specific sport.")},
        m_sport, optSpecificSport);
    auto* sportLabel = new QLabel(QStringLiteral("Click on the sport"), sportFrame);
    sportLabel->setObjectName(QStringLiteral("lblSport"));
    lstSport = new QListWidget(sportFrame);
    lstSport->setObjectName(QStringLiteral("lstSport"));
    lstSport->setAccessibleName(QStringLiteral("Sport"));
    lstSport->setSortingEnabled(true);
    lstSport->setUniformItemSizes(true);
    sportLabel->setBuddy(lstSport);
    // Valid because optionFrame gave every frame a QVBoxLayout.
    auto* sportColumn = static_cast<QVBoxLayout*>(sportFrame->layout());
    sportColumn->addWidget(sportLabel);
    sportColumn->addWidget(lstSport);
    // Five whole rows show; the list scrolls for the rest.
    lstSport->addItem(QStringLiteral("x"));
    const int rowHeight = lstSport->sizeHintForRow(0);
    lstSport->clear();
    lstSport->setFixedHeight(5 * rowHeight + 2 * lstSport->frameWidth());
    connect(m_sport, &QButtonGroup::idClicked, this,
            [this](int id) { lstSport->setEnabled(id == 1); });

    buildUnits();

    // Five captions are left empty here; loadLevels fills them from the stored level descriptions.
    optionFrame(Experience, QStringLiteral("Click on one..."), QStringLiteral("optExpertise"),
                {QString(), QString(), QString(), QString(), QString()}, m_level, optExpertise);
}

void frmNewUserWiz::buildUnits()
{
    // Asked once, with the first trainee: the units every window then shows.
    bool first = false;
    // If the trainee list cannot be read, `first` stays false, so the units are not asked and
    // m_units stays null.
    Guarded([&] { first = TraineeNames(Tables()).isEmpty(); }, {});
    if (!first)
        return;
    optionFrame(Introduction, QStringLiteral("Weights and measurements in..."),
                QStringLiteral("optUnits"),
                {QStringLiteral("&Kilograms and centimetres (kg, cm, km)"),
                 QStringLiteral("&Pounds and inches (lb, in, mi)")},
                m_units, optUnits);
    // What the user already chose, otherwise what the system's locale uses.
    const bool stored = !ReadSettingValue(QStringLiteral("USWeights"), QString()).isEmpty();
    // Pounds set in the setting or the locale checks the second option (id 1); otherwise kilograms
    // is checked.
    const Units units = stored ? Units::current() : Units::fromLocale();
    optUnits[units.usWeights ? 1 : 0]->setChecked(true);
}

bool frmNewUserWiz::saveUnits()
{
    // A null group means the units page part was never built, so there is nothing to store.
    if (!m_units)
        return true;
    const QString us = m_units->checkedId() == 1 ? QStringLiteral("Y") : QStringLiteral("N");
    // One choice sets both settings to "Y" or "N". USMeasures is not written when writing
    // USWeights fails.
    return ChangeSetting(this, QStringLiteral("USWeights"), us) &&
           ChangeSetting(this, QStringLiteral("USMeasures"), us);
}

void frmNewUserWiz::loadLevels()
{
    const QStringList descriptions = ExpertiseLevelDescriptions(Tables());
    // Pairs the options with the first descriptions. Extra descriptions are ignored, and missing
    // ones leave the later options blank.
    for (int i = 0; i < optExpertise.size() && i < descriptions.size(); ++i) {
        // A description is shown as written: an ampersand in it is no access key.
        optExpertise[i]->setText(
            QString(descriptions[i]).replace(QLatin1Char('&'), QStringLiteral("&&")));
    }
}

void frmNewUserWiz::spinAge(bool up)
{
    const NewTrainee::AgeSpin spin = NewTrainee::SpinAge(txtYearsOld->text(), up);
    // On a refused step the box keeps its text; the message is shown and the text is selected.
    if (spin.refused) {
        refuse(txtYearsOld, spin.message);
        return;
    }
    txtYearsOld->setText(spin.text);
}

NewTrainee::Answers frmNewUserWiz::answers() const
{
    NewTrainee::Answers a;
    a.name = txtNewName->text();
    // ageText is the box as typed, while age is 0 until the age page has been accepted by
    // CheckPageBeforeNext.
    a.ageText = txtYearsOld->text();
    a.age = m_age;
    a.typeCode = NewTrainee::TypeCode(m_type->checkedId());
    a.placeCode = NewTrainee::PlaceCode(m_where->checkedId());
    a.levelCode = NewTrainee::LevelCode(m_level->checkedId());
    a.sport = m_sport->checkedId() == 1;
    // The sport name is taken even when "No" is chosen; `sport` tells whether it applies.
    if (QListWidgetItem* item = lstSport->currentItem())
        a.sportName = item->text();
    return a;
}

QStringList frmNewUserWiz::DrawPageText(int n) const
{
    // The review text is rebuilt from the current answers each time; every other page has fixed
    // text.
    if (n == Review)
        return NewTrainee::ReviewText(answers());
    return NewTrainee::PageText(n);
}

bool frmNewUserWiz::IsPageIncomplete(int n) const
{
    // Only these two boxes can leave a page incomplete, because every option group starts with an
    // option checked.
    if (n == Name)
        return txtNewName->text().isEmpty();
    if (n == Age)
        return txtYearsOld->text().isEmpty();
    return false;
}

bool frmNewUserWiz::CheckPageBeforeNext(int n)
{
    if (n == Name)
        return checkName();
    if (n != Age)
        return true;
    const NewTrainee::AgeCheck check = NewTrainee::CheckAge(txtYearsOld->text());
    if (!check.ok) {
        refuse(txtYearsOld, check.message);
        return false;
    }
    // Stored only after a successful check, so answers() never reports an age that was refused.
    m_age = check.age;
    return true;
}

bool frmNewUserWiz::checkName()
{
    // "(none)" in the trainee list means no trainee.
    if (!IsNoneItem(txtNewName->text()))
        return true;
    refuse(txtNewName, NoneItemRefusedMessage());
    return false;
}

void frmNewUserWiz::refuse(QLineEdit* box, const QString& message)
{
    ShowInformation(this, message);
    // What the user types next replaces the refused text.
    box->setFocus();
    box->selectAll();
}

bool frmNewUserWiz::FinishWizard()
{
    BusyPointer busy;
    const NewTrainee::Answers a = answers();
    Database& db = Tables().database();
    if (a.name.isEmpty()) {
        // Only reachable after a refused name emptied the box on this page.
        ShowInformation(this, NewTrainee::NamePrompt());
        return false;
    }
    // The name is checked again here, before anything is written to the database.
    if (!checkName())
        return false;
    bool taken = false;
    const bool added = Guarded(
        [&] {
            // A taken name is only flagged inside the guarded block; the message and the clearing
            // of the box follow after it.
            if (TraineeExists(db, a.name)) {
                taken = true;
                return;
            }
            const NewTrainee::RoutineChoice choice =
                NewTrainee::ChooseStartingRoutine(db, a, Settings().DefaultWizardRoutine);
            // The new trainee is dated with Clock::today() and given the routine
            // ChooseStartingRoutine picked, which may be the default wizard routine from Settings.
            NewTrainee::AddTrainee(db, a, choice.routine, Clock::today());
            if (choice.usedDefault)
                ShowInformation(this, NewTrainee::DefaultRoutineMessage());
            ShowInformation(this, NewTrainee::RoutineAssignedMessage(a.name, choice.routine));
        },
        [&](const DbError& error) {
            // Nothing was added: the wizard stays open with every answer.
            QString text = GuardMessage(
                QStringLiteral("An error occurred adding the trainee ") + a.name + u'.', error);
            QString detail;
            // Only a field-too-small error looks for the text that was too long. That lookup has
            // its own guard, so if it fails the detail stays empty and the first message is still
            // shown.
            if (error.code() == DbErrorCode::FieldTooSmall)
                Guarded([&] { detail = NewTrainee::TooLongDetail(db, a); }, {});
            if (!detail.isEmpty())
                text += QStringLiteral("\n\n") + detail;
            ShowError(this, text);
        });
    if (!added)
        return false;
    if (taken) {
        ShowInformation(this, NewTrainee::NameTakenMessage());
        // Emptying the box makes the Name page incomplete again, so another name must be typed.
        txtNewName->clear();
        return false;
    }
    // The trainee stands even when the store cannot take the units: that was
    // said, and Preferences can set them later.
    saveUnits();
    emit traineeAdded(a.name);
    return true;
}
