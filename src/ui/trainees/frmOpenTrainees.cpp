/*
 * Builds the modal window that shows and edits one trainee's record over five tabs, and saves each
 * tab on its own. The constructor makes each tab page with its build function, adds an Apply
 * button wired to cmdUpdate_Click(n), then fills the state list and loads the record into the
 * boxes. Each Apply gathers only its own tab's fields and writes them with UpdateTraineeRecord
 * inside Guarded. The workout tab is first checked by PersonalInfo::CheckWorkout and saves codes,
 * not the text shown. An event filter on the boxes selects their text on focus and turns Enter
 * into Apply for the current tab.
 */
#include "ui/trainees/frmOpenTrainees.h"

#include "app/Guard.h"
#include "app/Helpers.h"
#include "app/Prompt.h"
#include "data/SharedTables.h"
#include "data/TraineeQueries.h"
#include "ui/trainees/PersonalInfo.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The page of tab n: its rows above, its Apply button at the bottom right.
QFormLayout* pageForm(QWidget* page)
{
    // The page gets a QVBoxLayout here, and the constructor later casts page->layout() to
    // QVBoxLayout to add the Apply row, so this must stay a QVBoxLayout.
    auto* column = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    column->addLayout(form);
    // The stretch lies between the rows and the Apply row the constructor adds afterwards, which
    // keeps Apply at the bottom of the page.
    column->addStretch();
    return form;
}

QString textOf(const QVariantHash& record, const char* field)
{
    // A missing field or a null value gives an empty string, so an empty record leaves every box
    // blank.
    return record.value(QLatin1String(field)).toString();
}

// The characters a list box shows; longer entries (a level description may
// be long) are cut short with "..." and show their whole text as a tool tip,
// so that no entry makes the window wider than the screen.
constexpr int kListChars = 24;

// An editable list box of the window that keeps its width whatever its
// entries: what the box shows is the typed text, a stored value the list
// lacks included.
void keepWidth(QComboBox* box)
{
    box->setEditable(true);
    // With NoInsert, text typed into the box never joins the list; it stays only as the box's
    // current text.
    box->setInsertPolicy(QComboBox::NoInsert);
    // The width follows kListChars characters rather than the longest entry, so a long level
    // description cannot widen the window.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(kListChars);
    QObject::connect(box, &QComboBox::currentTextChanged, box, [box](const QString& text) {
        // With kListChars at 24, a 30-character text gets itself as the tool tip, and a
        // 10-character text clears any earlier tip.
        box->setToolTip(text.size() > kListChars ? text : QString());
    });
    // An entry chosen shows from its beginning.
    QObject::connect(box, &QComboBox::currentIndexChanged, box,
                     [box] { box->lineEdit()->setCursorPosition(0); });
}

// Adds `entries` to the list of `box`, a long one with its whole text as its tool tip.
void addEntries(QComboBox* box, const QStringList& entries)
{
    for (const QString& entry : entries) {
        box->addItem(entry);
        // The tool tip is set on the entry just added, at index count() - 1.
        if (entry.size() > kListChars)
            box->setItemData(box->count() - 1, entry, Qt::ToolTipRole);
    }
}

} // namespace

frmOpenTrainees::frmOpenTrainees(const QString& trainee, QWidget* parent)
    : QDialog(parent), m_trainee(trainee)
{
    BusyPointer busy;
    setObjectName(QStringLiteral("frmOpenTrainees"));
    setWindowTitle(PersonalInfo::Caption(trainee));
    setModal(true);
    SetWindowHelp(this, HelpTopic::PersonalInfo);

    tabTrainee = new QTabWidget(this);
    tabTrainee->setObjectName(QStringLiteral("tabTrainee"));
    // Every tab shows; none hides behind scroll arrows.
    tabTrainee->setUsesScrollButtons(false);
    const QStringList tabs = {QStringLiteral("Trainee"), QStringLiteral("Important dates"),
                              QStringLiteral("Contact info"), QStringLiteral("Group"),
                              QStringLiteral("Workout")};
    // The index n picks the builder, the tab title, the Apply button's place in cmdUpdate and the
    // tab number passed to cmdUpdate_Click. A new tab needs a case here, a title in tabs and a
    // case in cmdUpdate_Click.
    for (int n = 0; n < tabs.size(); ++n) {
        auto* page = new QWidget(tabTrainee);
        page->setObjectName(QStringLiteral("tabPage%1").arg(n));
        switch (n) {
        case 0:
            buildTrainee(page);
            break;
        case 1:
            buildDates(page);
            break;
        case 2:
            buildContact(page);
            break;
        case 3:
            buildGroup(page);
            break;
        default:
            buildWorkout(page);
            break;
        }
        auto* apply = new QPushButton(QStringLiteral("&Apply"), page);
        apply->setObjectName(QStringLiteral("cmdUpdate%1").arg(n));
        // Without this, a focused Apply button would take over as the dialog's default button from
        // OK.
        apply->setAutoDefault(false);
        connect(apply, &QPushButton::clicked, this, [this, n] { cmdUpdate_Click(n); });
        auto* applyRow = new QHBoxLayout;
        applyRow->addStretch();
        applyRow->addWidget(apply);
        // This depends on pageForm having given the page its QVBoxLayout; every build function
        // calls pageForm first.
        static_cast<QVBoxLayout*>(page->layout())->addLayout(applyRow);
        InstallWhatsThis(apply);
        cmdUpdate << apply;
        tabTrainee->addTab(page, tabs[n]);
    }
    InstallWhatsThis(tabTrainee);
    // Ctrl+Tab and Ctrl+Page Down move to the next tab from any box, Ctrl+Shift+Tab
    // and Ctrl+Page Up to the one before.
    const auto stepTab = [this](int step) {
        const int count = tabTrainee->count();
        // Adding count before the modulo keeps the index from going negative. With 5 tabs at index
        // 0, a step of -1 gives (0 - 1 + 5) % 5 = 4, the last tab.
        tabTrainee->setCurrentIndex((tabTrainee->currentIndex() + step + count) % count);
        // The focus goes to the first box of the tab.
        QWidget* page = tabTrainee->currentWidget();
        // The walk starts after the page and stops when the chain comes back to it. Only enabled
        // descendants that take Tab focus qualify, so the disabled start-day box is skipped, and
        // if none qualifies the focus stays where it was.
        for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
            if (page->isAncestorOf(w) && w->isEnabled() &&
                (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    };
    for (const QKeySequence& keys :
         {QKeySequence(QKeySequence::NextChild), QKeySequence(Qt::CTRL | Qt::Key_PageDown)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [stepTab] { stepTab(1); });
    for (const QKeySequence& keys :
         {QKeySequence(QKeySequence::PreviousChild), QKeySequence(Qt::CTRL | Qt::Key_PageUp)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [stepTab] { stepTab(-1); });

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // OK only calls accept. Edits not saved with a tab's Apply are dropped when the window closes.
    cmdOK->setDefault(true);
    InstallWhatsThis(cmdOK);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    auto* okRow = new QHBoxLayout;
    okRow->addStretch();
    okRow->addWidget(cmdOK);

    auto* column = new QVBoxLayout(this);
    column->addWidget(tabTrainee);
    column->addLayout(okRow);

    // LoadStates must run before loadRecord, which looks up the stored state among cboState's
    // entries.
    LoadStates();
    loadRecord();
    // The size is taken after the record is loaded, so it allows for the loaded texts, and the
    // window is centred for that size.
    adjustSize();
    CentreOverMainWindow(this);
}

QLineEdit* frmOpenTrainees::textBox(QWidget* page, const char* name, const QString& accessibleName)
{
    auto* box = new QLineEdit(page);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(accessibleName);
    // The window's eventFilter then selects the text on focus and turns Enter into Apply for the
    // tab.
    box->installEventFilter(this);
    // 3000 twips is about 2.1 inches at the window's horizontal DPI, at 1440 twips per inch.
    box->setMinimumWidth(TwipsToPixels(3000, logicalDpiX()));
    // The age box keeps its own menu on the right button; the others offer
    // their context help.
    if (qstrcmp(name, "txtYearsOld") != 0)
        InstallWhatsThis(box);
    return box;
}

void frmOpenTrainees::buildTrainee(QWidget* page)
{
    QFormLayout* form = pageForm(page);
    lblLikesToBeCalled = new QLabel(page);
    lblLikesToBeCalled->setObjectName(QStringLiteral("lblLikesToBeCalled"));
    lblLikesToBeCalled->setFrameShape(QFrame::Panel);
    lblLikesToBeCalled->setFrameShadow(QFrame::Sunken);
    // Plain text shows the name literally, even if it contains markup characters.
    lblLikesToBeCalled->setTextFormat(Qt::PlainText);
    lblLikesToBeCalled->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    InstallWhatsThis(lblLikesToBeCalled);
    form->addRow(QStringLiteral("Liftwise name..."), lblLikesToBeCalled);
    txtFirstName = textBox(page, "txtFirstName", QStringLiteral("First name"));
    form->addRow(QStringLiteral("&First"), txtFirstName);
    txtMiddleName = textBox(page, "txtMiddleName", QStringLiteral("Middle name"));
    form->addRow(QStringLiteral("&Middle"), txtMiddleName);
    txtLastName = textBox(page, "txtLastName", QStringLiteral("Last name"));
    form->addRow(QStringLiteral("&Last"), txtLastName);
    txtAddress = textBox(page, "txtAddress", QStringLiteral("Address"));
    form->addRow(QStringLiteral("A&ddress"), txtAddress);
    txtCity = textBox(page, "txtCity", QStringLiteral("City"));
    form->addRow(QStringLiteral("&City"), txtCity);
    cboState = new QComboBox(page);
    cboState->setObjectName(QStringLiteral("cboState"));
    cboState->setAccessibleName(QStringLiteral("State"));
    // A state the list lacks (stored elsewhere, or typed) is shown and kept as written.
    keepWidth(cboState);
    cboState->installEventFilter(this);
    // The box's own line edit receives the focus and the keys, so the filter is installed on it
    // too. Being a QLineEdit, it also gets select-on-focus.
    cboState->lineEdit()->installEventFilter(this);
    form->addRow(QStringLiteral("&State"), cboState);
    txtPostalCode = textBox(page, "txtPostalCode", QStringLiteral("Zip"));
    form->addRow(QStringLiteral("&Zip"), txtPostalCode);
}

void frmOpenTrainees::buildDates(QWidget* page)
{
    QFormLayout* form = pageForm(page);
    txtBirthDay = textBox(page, "txtBirthDay", QStringLiteral("Birthday"));
    form->addRow(QStringLiteral("&Birthday"), txtBirthDay);
    // labelForField returns the label QFormLayout made for the row; only the birthday label gets
    // context help.
    if (QWidget* label = form->labelForField(txtBirthDay))
        InstallWhatsThis(label);
    txtStartDay = textBox(page, "txtStartDay", QStringLiteral("Start day"));
    // The start day is only shown; no Apply case ever writes it.
    txtStartDay->setEnabled(false);
    form->addRow(QStringLiteral("Start Day"), txtStartDay);
}

void frmOpenTrainees::buildContact(QWidget* page)
{
    QFormLayout* form = pageForm(page);
    txtHomePhone = textBox(page, "txtHomePhone", QStringLiteral("Home phone"));
    form->addRow(QStringLiteral("&Home phone"), txtHomePhone);
    txtWorkPhone = textBox(page, "txtWorkPhone", QStringLiteral("Work phone"));
    form->addRow(QStringLiteral("&Work phone"), txtWorkPhone);
    txtEMailName = textBox(page, "txtEMailName", QStringLiteral("EMail address"));
    form->addRow(QStringLiteral("&EMail address"), txtEMailName);
    fraEmergency = new QGroupBox(QStringLiteral("In case of emergency, contact..."), page);
    fraEmergency->setObjectName(QStringLiteral("fraEmergency"));
    InstallWhatsThis(fraEmergency);
    auto* emergency = new QFormLayout(fraEmergency);
    txtEmergencyContactName =
        textBox(fraEmergency, "txtEmergencyContactName", QStringLiteral("Emergency contact name"));
    emergency->addRow(QStringLiteral("&Name"), txtEmergencyContactName);
    txtEmrgcyContactPhone =
        textBox(fraEmergency, "txtEmrgcyContactPhone", QStringLiteral("Emergency contact phone"));
    emergency->addRow(QStringLiteral("&Phone"), txtEmrgcyContactPhone);
    // A row given only a widget spans both columns, so the emergency group is as wide as the form.
    form->addRow(fraEmergency);
}

void frmOpenTrainees::buildGroup(QWidget* page)
{
    QFormLayout* form = pageForm(page);
    txtOrganization = textBox(page, "txtOrganization", QStringLiteral("Organization"));
    form->addRow(QStringLiteral("O&rganization"), txtOrganization);
}

void frmOpenTrainees::buildWorkout(QWidget* page)
{
    QFormLayout* form = pageForm(page);
    const auto combo = [this, page](const char* name, const QString& accessibleName) {
        auto* box = new QComboBox(page);
        box->setObjectName(QLatin1String(name));
        box->setAccessibleName(accessibleName);
        keepWidth(box);
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
        return box;
    };
    cboTypeOfWorkout = combo("cboTypeOfWorkout", QStringLiteral("Workout type"));
    form->addRow(QStringLiteral("Workout &type"), cboTypeOfWorkout);
    cboWhereToWorkout = combo("cboWhereToWorkout", QStringLiteral("Where"));
    form->addRow(QStringLiteral("&Where"), cboWhereToWorkout);
    cboExpertiseLevel = combo("cboExpertiseLevel", QStringLiteral("Level"));
    form->addRow(QStringLiteral("&Level"), cboExpertiseLevel);
    txtYearsOld = textBox(page, "txtYearsOld", QStringLiteral("Years old"));
    // This removes the 3000-twip minimum set by textBox. The width is capped at four digits plus
    // three average characters for the frame and margins.
    txtYearsOld->setMinimumWidth(0);
    txtYearsOld->setMaximumWidth(
        txtYearsOld->fontMetrics().horizontalAdvance(QStringLiteral("0000")) +
        txtYearsOld->fontMetrics().averageCharWidth() * 3);
    form->addRow(QStringLiteral("&Years old"), txtYearsOld);
}

void frmOpenTrainees::LoadStates()
{
    // Clearing first keeps a second call from adding the entries twice.
    cboState->clear();
    addEntries(cboState, PersonalInfo::StateEntries());
}

void frmOpenTrainees::loadRecord()
{
    QVariantHash record;
    // If a read fails, Guarded shows the message and the code goes on with whatever was read. An
    // empty record leaves the boxes blank.
    Guarded(this, QStringLiteral("An error occurred loading the trainee information."), [&] {
        record = TraineeRecord(Tables(), m_trainee);
        m_levels = ExpertiseLevelDescriptions(Tables());
    });
    txtAddress->setText(textOf(record, "Address"));
    txtBirthDay->setText(textOf(record, "Birthdate"));
    const QDate start = record.value(QStringLiteral("StartDate")).toDate();
    // A missing or invalid date shows as empty; a valid one appears in the user's locale, in its
    // short form.
    txtStartDay->setText(start.isValid() ? QLocale().toString(start, QLocale::ShortFormat)
                                         : QString());
    txtCity->setText(textOf(record, "City"));
    txtEMailName->setText(textOf(record, "EMailName"));
    txtEmergencyContactName->setText(textOf(record, "EmrgcyContactName"));
    txtEmrgcyContactPhone->setText(textOf(record, "EmrgcyContactPhone"));
    txtFirstName->setText(textOf(record, "FirstName"));
    txtMiddleName->setText(textOf(record, "MiddleName"));
    txtLastName->setText(textOf(record, "LastName"));
    // With an empty record, the trainee key stands in so that a name still shows.
    lblLikesToBeCalled->setText(record.isEmpty() ? m_trainee : textOf(record, "LikesToBeCalled"));
    lblLikesToBeCalled->setAccessibleName(lblLikesToBeCalled->text());
    txtOrganization->setText(textOf(record, "Organization"));
    txtPostalCode->setText(textOf(record, "PostalCode"));
    const QString state = textOf(record, "State");
    // An empty stored state selects entry 0. A state not in the list gives -1, which clears the
    // selection, and setEditText then shows it as stored, for example a state spelled out in full.
    const int stateEntry = state.isEmpty() ? 0 : cboState->findText(state, Qt::MatchExactly);
    cboState->setCurrentIndex(stateEntry);
    if (stateEntry < 0)
        cboState->setEditText(state);
    txtHomePhone->setText(textOf(record, "HomePhone"));
    txtWorkPhone->setText(textOf(record, "WorkPhone"));

    // These lists are never cleared, which holds only while loadRecord runs just once, from the
    // constructor.
    addEntries(cboTypeOfWorkout, PersonalInfo::TypeEntries());
    addEntries(cboWhereToWorkout, PersonalInfo::PlaceEntries());
    // A description is shown as written.
    addEntries(cboExpertiseLevel, PersonalInfo::LevelEntries(m_levels));
    txtYearsOld->setText(textOf(record, "YearsOld"));
    // PersonalInfo::EntryOfCode turns the stored code into an entry index, given the box's number
    // of entries.
    const auto select = [&record](QComboBox* box, const char* field) {
        box->setCurrentIndex(
            PersonalInfo::EntryOfCode(record.value(QLatin1String(field)), box->count()));
    };
    select(cboTypeOfWorkout, "TypeOfWorkout");
    select(cboWhereToWorkout, "WhereToWorkout");
    select(cboExpertiseLevel, "ExpertiseLevel");
}

bool frmOpenTrainees::cmdUpdate_Click(int n)
{
    BusyPointer busy;
    // Field name and value pairs, in order, handed to UpdateTraineeRecord.
    QList<std::pair<QString, QVariant>> fields;
    switch (n) {
    case 0:
        fields = {{QStringLiteral("FirstName"), txtFirstName->text()},
                  {QStringLiteral("MiddleName"), txtMiddleName->text()},
                  {QStringLiteral("LastName"), txtLastName->text()},
                  {QStringLiteral("Address"), txtAddress->text()},
                  {QStringLiteral("City"), txtCity->text()},
                  {QStringLiteral("State"), cboState->currentText()},
                  {QStringLiteral("PostalCode"), txtPostalCode->text()}};
        break;
    case 1:
        // A birthday that fails the date check is refused, and nothing is written.
        if (!PersonalInfo::IsDateText(txtBirthDay->text())) {
            refuse(txtBirthDay, PersonalInfo::InvalidDateMessage());
            return false;
        }
        fields = {{QStringLiteral("Birthdate"), txtBirthDay->text()}};
        break;
    case 2:
        fields = {{QStringLiteral("HomePhone"), txtHomePhone->text()},
                  {QStringLiteral("WorkPhone"), txtWorkPhone->text()},
                  {QStringLiteral("EMailName"), txtEMailName->text()},
                  {QStringLiteral("EmrgcyContactName"), txtEmergencyContactName->text()},
                  {QStringLiteral("EmrgcyContactPhone"), txtEmrgcyContactPhone->text()}};
        break;
    case 3:
        fields = {{QStringLiteral("Organization"), txtOrganization->text()}};
        break;
    case 4: {
        // The descriptions as they stand now: the level list may have
        // changed since the window opened.
        if (!Guarded([this] { m_levels = ExpertiseLevelDescriptions(Tables()); },
                     [this](const DbError& error) {
                         ShowError(this, PersonalInfo::ApplyFailedMessage(error.text()));
                     }))
            return false;
        // CheckWorkout gets the shown texts and the level's current index, and returns either the
        // codes to store or the box to refuse with its message.
        const PersonalInfo::WorkoutCheck check = PersonalInfo::CheckWorkout(
            {cboTypeOfWorkout->currentText(), cboWhereToWorkout->currentText(),
             cboExpertiseLevel->currentText(), txtYearsOld->text()},
            m_levels, cboExpertiseLevel->currentIndex());
        if (!check.ok()) {
            // Any refused value other than Type, Place or Level falls to the years box. The cast
            // gives the nested conditional a common type, because QComboBox* and QLineEdit* have
            // none.
            QWidget* box = check.refused == PersonalInfo::WorkoutBox::Type    ? cboTypeOfWorkout
                           : check.refused == PersonalInfo::WorkoutBox::Place ? cboWhereToWorkout
                           : check.refused == PersonalInfo::WorkoutBox::Level
                               ? static_cast<QWidget*>(cboExpertiseLevel)
                               : txtYearsOld;
            refuse(box, check.message);
            return false;
        }
        fields = {{QStringLiteral("TypeOfWorkout"), check.typeCode},
                  {QStringLiteral("WhereToWorkout"), check.placeCode},
                  {QStringLiteral("ExpertiseLevel"), check.levelCode},
                  {QStringLiteral("YearsOld"), txtYearsOld->text()}};
        break;
    }
    default:
        // A tab number outside 0 to 4 saves nothing.
        return false;
    }
    // The result is true only when the write raised no DbError; a failure shows the apply-failed
    // message instead.
    return Guarded([&] { UpdateTraineeRecord(Tables(), m_trainee, fields); },
                   [this](const DbError& error) {
                       ShowError(this, PersonalInfo::ApplyFailedMessage(error.text()));
                   });
}

void frmOpenTrainees::refuse(QWidget* control, const QString& message)
{
    ShowInformation(this, message);
    // The focus moves after the message closes, so the user lands in the refused box with its text
    // selected.
    control->setFocus();
    if (auto* box = qobject_cast<QLineEdit*>(control))
        box->selectAll();
    else if (auto* list = qobject_cast<QComboBox*>(control); list && list->lineEdit())
        list->lineEdit()->selectAll();
}

bool frmOpenTrainees::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Line edits inside the list boxes pass this cast too, so they also select their text on
    // focus.
    if (box && event->type() == QEvent::FocusIn) {
        // After the click that gave the focus has placed the cursor.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    } else if ((box || qobject_cast<QComboBox*>(watched)) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & ~Qt::KeypadModifier)) {
            // Enter in a tab's box applies that tab.
            cmdUpdate_Click(tabTrainee->currentIndex());
            return true;
        }
    }
    // Every other event goes on to QDialog's handling.
    return QDialog::eventFilter(watched, event);
}
