/*
 * Shows a modal dialog for picking one of four named reports, choosing between preview and
 * printer, and running it through the report engine. The list entries are fixed strings that
 * `cmdCreate_Click` compares against to choose a report template. Two of these reports also need a
 * trainee filter built from the trainee passed at opening. The two radio buttons set a pair of
 * flags that decide the destination. The "none" entry, an empty trainee and engine errors each
 * stop with a message instead of a report.
 */
#include "ui/reports/frmReports.h"

#include "app/Helpers.h"
#include "app/NoneItem.h"
#include "app/Prompt.h"
#include "data/SharedTables.h"
#include "ui/reports/ReportEngine.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// These texts are both the list entries and the keys cmdCreate_Click matches on, so changing one
// here changes both together.
const QString kExercises = QStringLiteral("Exercises");
const QString kLog = QStringLiteral("Log");
const QString kTrainees = QStringLiteral("Trainees");
const QString kWorkout = QStringLiteral("Workout (day by day)");
} // namespace

frmReports::frmReports(const QString& trainee, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_trainee(trainee)
{
    setObjectName(QStringLiteral("frmReports"));
    // An empty trainee gives the plain title; otherwise the name is added in brackets.
    setWindowTitle(trainee.isEmpty() ? QStringLiteral("Reports")
                                     : QStringLiteral("Reports") + QStringLiteral(" (") + trainee +
                                           QStringLiteral(")"));
    SetWindowHelp(this, HelpTopic::Reports);

    Label1 = new QLabel(QStringLiteral("&Select a report"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    lstReports = new QListWidget(this);
    lstReports->setObjectName(QStringLiteral("lstReports"));
    lstReports->setAccessibleName(QStringLiteral("Select a report"));
    // With sorting on, rows follow text order rather than insertion order, so row 0 below is
    // whichever entry sorts first.
    lstReports->setSortingEnabled(true);
    Label1->setBuddy(lstReports);
    lstReports->addItems({NoneItem(), kExercises, kLog, kTrainees, kWorkout});
    lstReports->setCurrentRow(0);
    // Wide enough for the longest entry's text plus 40 pixels for the frame and padding.
    lstReports->setMinimumWidth(fontMetrics().horizontalAdvance(kWorkout) + 40);
    // Tall enough for the five entries, both frame edges and 4 pixels, so the whole list shows
    // without scrolling.
    lstReports->setFixedHeight(lstReports->sizeHintForRow(0) * 5 + 2 * lstReports->frameWidth() +
                               4);
    // Double-clicking an entry, or pressing Enter on it, creates the report just as the Create
    // button does.
    connect(lstReports, &QListWidget::itemActivated, this, [this] { cmdCreate_Click(); });

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(ProgramIcon(QStringLiteral("icons/records.svg")).pixmap(64, 64));
    Picture1->setAlignment(Qt::AlignCenter);

    Frame1 = new QGroupBox(QStringLiteral("Actions"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    optDestination0 = new QRadioButton(QStringLiteral("&View"), Frame1);
    optDestination0->setObjectName(QStringLiteral("optDestination0"));
    optDestination1 = new QRadioButton(QStringLiteral("&Print"), Frame1);
    optDestination1->setObjectName(QStringLiteral("optDestination1"));
    optDestination0->setChecked(true);
    // The two flags are always set as a pair, and only these two handlers change them.
    connect(optDestination0, &QRadioButton::clicked, this, [this] {
        m_sendToScreen = true;
        m_sendToPrinter = false;
    });
    connect(optDestination1, &QRadioButton::clicked, this, [this] {
        m_sendToScreen = false;
        m_sendToPrinter = true;
    });
    cmdCreate = new QPushButton(QStringLiteral("C&reate"), Frame1);
    cmdCreate->setObjectName(QStringLiteral("cmdCreate"));
    // With auto-default off, Enter pressed while Create has focus goes to OK, the default button.
    cmdCreate->setAutoDefault(false);
    connect(cmdCreate, &QPushButton::clicked, this, &frmReports::cmdCreate_Click);
    auto* actions = new QVBoxLayout(Frame1);
    actions->addWidget(optDestination0);
    actions->addWidget(optDestination1);
    actions->addWidget(cmdCreate);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* list = new QVBoxLayout;
    list->addWidget(Label1);
    list->addWidget(lstReports);
    list->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(Frame1);
    right->addStretch();
    right->addWidget(cmdOK);
    auto* top = new QHBoxLayout(this);
    top->addWidget(Picture1, 0, Qt::AlignTop);
    top->addLayout(list, 1);
    top->addLayout(right);
    // The tab order follows the reading order: list, destinations, Create, then OK.
    setTabOrder(lstReports, optDestination0);
    setTabOrder(optDestination0, optDestination1);
    setTabOrder(optDestination1, cmdCreate);
    setTabOrder(cmdCreate, cmdOK);

    adjustSize();
    setFixedSize(sizeHint());
    CentreOverMainWindow(this);
    lstReports->setFocus();
}

void frmReports::cmdCreate_Click()
{
    BusyPointer busy;
    const QListWidgetItem* item = lstReports->currentItem();
    // Having no current item counts the same as picking the none entry.
    const QString entry = item ? item->text() : NoneItem();
    if (entry == NoneItem()) {
        ShowInformation(this, QStringLiteral("You need to select a report."));
        lstReports->setFocus();
        return;
    }
    QString templateName;
    QString formula;
    if (entry == kTrainees) {
        templateName = QStringLiteral("trainees.rpt");
    } else if (entry == kExercises) {
        templateName = QStringLiteral("exercise.rpt");
    } else if (entry == kWorkout) {
        // The workout and log reports are filtered on the trainee, so without one the method stops
        // before running anything.
        if (m_trainee.isEmpty()) {
            ShowInformation(this, QStringLiteral("The workout report is for specific trainees. "
                                                 "You need to select a trainee before creating "
                                                 "this report."));
            return;
        }
        templateName = QStringLiteral("workout.rpt");
        formula = Reports::TraineeFormula(m_trainee);
    } else if (entry == kLog) {
        if (m_trainee.isEmpty()) {
            ShowInformation(this, QStringLiteral("The workout log report is for specific "
                                                 "trainees. You need to select a trainee before "
                                                 "creating this report."));
            return;
        }
        templateName = QStringLiteral("log.rpt");
        formula = Reports::TraineeFormula(m_trainee);
    }
    // Only the printer choice sends to the printer; any other pair of flag values, including the
    // starting pair, gives a preview.
    const Reports::Destination destination = !m_sendToScreen && m_sendToPrinter
                                                 ? Reports::Destination::Printer
                                                 : Reports::Destination::Preview;
    const QString error =
        Reports::RunReport(this, Tables().database(), templateName, formula, destination);
    // The engine reports failure as non-empty text; an empty string means the report ran.
    if (!error.isEmpty())
        ShowError(this, error);
}

void OpenReports(QWidget* parent, const QString& trainee)
{
    // The window lives on the stack and exec blocks until it closes.
    frmReports window(trainee, parent);
    window.exec();
}
