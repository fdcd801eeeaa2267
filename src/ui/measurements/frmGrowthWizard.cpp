/*
 * A wizard that collects nine body measurements and a note, one page each, and saves them as one
 * growth row of the trainee dated today. The constructor builds the pages and then pre-fills every
 * box and the note from the latest recording. While the user moves through the pages, WizardFrame
 * calls back DrawPageText, IsPageIncomplete, EnterWizardPage and FinishWizard. Finish parses the
 * box texts with ReadValues, sends the user to the first box that is not a number, asks before
 * adding a second row on the same day, and reports success only when a row was added.
 */
#include "ui/measurements/frmGrowthWizard.h"

#include "app/Clock.h"
#include "app/Guard.h"
#include "app/Helpers.h"
#include "app/Prompt.h"
#include "app/SpinButton.h"
#include "app/Units.h"
#include "data/GrowthQueries.h"
#include "data/SharedTables.h"
#include "ui/measurements/GrowthWizard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace GrowthWizard;

namespace {
// The value boxes and their spin buttons, in page order.
const char* const kBoxNames[ValueCount] = {"txtHeight", "txtWeight",   "txtChest",
                                           "txtWaist",  "txtHips",     "txtThigh",
                                           "txtCalf",   "txtUpperArm", "txtForeArm"};
} // namespace

frmGrowthWizard::frmGrowthWizard(const QString& trainee, QWidget* parent)
    : WizardFrame(QStringLiteral("frmGrowthWizard"), QStringLiteral("Personal measurements"),
                  PageCount, parent),
      m_trainee(trainee)
{
    BusyPointer busy;
    setSlidePicture(Introduction, slidePicture(QStringLiteral("icons/wizard-measure.svg")));
    setWindowHelpTopic(HelpTopic::Measures);
    setFinishEarly(true);
    buildPages();
    CentreOverMainWindow(this);
    // Must run after buildPages, since it writes into the boxes and into txtNotes.
    loadLatest();
}

void frmGrowthWizard::buildPages()
{
    for (int i = 0; i < ValueCount; ++i) {
        QWidget* content = pageContent(PageOfValue(i));
        // Every box starts at "0", which counts as incomplete, so without an earlier recording
        // each value page needs a typed value before moving on.
        auto* box = new QLineEdit(QStringLiteral("0"), content);
        box->setObjectName(QString::fromLatin1(kBoxNames[i]));
        box->setAccessibleName(ValueName(i));
        // Room for a measurement such as " 180.25" and a little more.
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral(" 0000.00")) +
                             box->fontMetrics().averageCharWidth() * 3);
        box->setAlignment(Qt::AlignRight);
        watchTextBox(box);
        auto* label = new QLabel(ValueName(i) + QLatin1Char(':'), content);
        label->setObjectName(QStringLiteral("lblValue%1").arg(i));
        label->setBuddy(box);
        auto* spin = new SpinButton(ValueName(i), content);
        spin->setObjectName(QStringLiteral("SpinButton%1").arg(i + 1));
        spin->attachTo(box);
        connect(spin, &SpinButton::spinUp, this,
                [box] { box->setText(SpinValue(box->text(), true)); });
        connect(spin, &SpinButton::spinDown, this,
                [box] { box->setText(SpinValue(box->text(), false)); });
        // The body weight in the weight unit, the rest in the length unit.
        auto* unit = new QLabel(MeasurementUnit(i, Units::current()), content);
        unit->setObjectName(QStringLiteral("lblUnit%1").arg(i));
        auto* row = new QHBoxLayout;
        row->addWidget(label);
        row->addWidget(box);
        row->addWidget(spin);
        row->addWidget(unit);
        row->addStretch();
        auto* layout = new QVBoxLayout(content);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addLayout(row);
        layout->addStretch();
        m_boxes << box;
        m_spins << spin;
    }

    QWidget* notes = pageContent(Notes);
    txtNotes = new QPlainTextEdit(notes);
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    txtNotes->setAccessibleName(QStringLiteral("Notes"));
    txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the buttons; the note takes line breaks from Enter.
    txtNotes->setTabChangesFocus(true);
    connect(txtNotes, &QPlainTextEdit::textChanged, this, [this] {
        // Skipped while hidden, so the note pre-filled by loadLatest before the dialog shows
        // triggers no button update.
        if (isVisible())
            UpdateWizardButtons();
    });
    auto* notesLayout = new QVBoxLayout(notes);
    notesLayout->setContentsMargins(0, 0, 0, 0);
    notesLayout->addWidget(txtNotes);
}

void frmGrowthWizard::loadLatest()
{
    std::optional<GrowthRow> latest;
    // A load error shows its message and leaves latest empty, so the no-measurements message
    // follows and the boxes stay at "0".
    Guarded([&] { latest = LatestGrowthRow(Tables().database(), m_trainee); },
            [&](const DbError& error) { ShowError(this, LoadErrorMessage(error.text())); });
    if (!latest) {
        ShowInformation(this, NoMeasurementsMessage(m_trainee));
        m_noEarlierMeasurements = true;
        return;
    }
    // An invalid date leaves m_latest empty, so the page texts omit the latest-recording lines
    // even though the values are pre-filled.
    if (latest->date.isValid())
        m_latest = latest->date;
    for (int i = 0; i < ValueCount; ++i)
        m_boxes[i]->setText(ValueText(latest->values.value(i)));
    txtNotes->setPlainText(latest->note);
}

QStringList frmGrowthWizard::DrawPageText(int n) const
{
    return PageText(n, m_trainee, m_latest);
}

bool frmGrowthWizard::IsPageIncomplete(int n) const
{
    const int i = ValueOfPage(n);
    // Only value pages can be incomplete; ValueOfPage gives -1 for the introduction, notes and
    // closing pages.
    return i >= 0 && IsValueIncomplete(m_boxes.at(i)->text());
}

void frmGrowthWizard::EnterWizardPage(int n)
{
    // Once the pre-filled values have been seen, Finish saves them as they stand.
    if (n == Height && !m_noEarlierMeasurements)
        setItemLoaded(true);
}

void frmGrowthWizard::goToPage(int n)
{
    // Both loops stop as soon as back or next leaves the page unchanged, so a page that refuses to
    // move cannot loop forever.
    while (currentPage() > n) {
        const int was = currentPage();
        back();
        if (currentPage() == was)
            break;
    }
    while (currentPage() < n) {
        const int was = currentPage();
        next();
        if (currentPage() == was)
            break;
    }
}

bool frmGrowthWizard::FinishWizard()
{
    BusyPointer busy;
    QStringList texts;
    for (const QLineEdit* box : std::as_const(m_boxes))
        texts << box->text();
    const Values values = ReadValues(texts, txtNotes->toPlainText(), Clock::today());
    if (!values.row) {
        // Reports the bad value, shows its page, and selects the box's text so that typing
        // replaces it.
        ShowInformation(this, NotANumberMessage(values.badValue));
        goToPage(PageOfValue(values.badValue));
        QLineEdit* box = m_boxes.at(values.badValue);
        box->setFocus();
        box->selectAll();
        // false keeps the wizard open with everything typed.
        return false;
    }
    Database& db = Tables().database();
    bool saved = false;
    Guarded(
        [&] {
            // When a row already exists for today and the user declines, nothing is saved and
            // saved stays false; accepting adds a second row with the same date.
            if (HasGrowthRowOn(db, m_trainee, values.row->date) &&
                !AskYesNo(this, SameDayQuestion(), SameDayTitle()))
                return;
            AddGrowthRow(db, m_trainee, *values.row);
            saved = true;
        },
        // Nothing was saved: the wizard stays open with every value typed.
        [&](const DbError& error) { ShowError(this, SaveErrorMessage(error.text())); });
    // true only when AddGrowthRow returned without an error, which lets the wizard close.
    return saved;
}

void OpenGrowthWizard(QWidget* parent, const QString& trainee)
{
    // The wizard lives on the stack; exec blocks until it closes, and the wizard is destroyed when
    // this function returns.
    frmGrowthWizard wizard(trainee, parent);
    wizard.exec();
}
