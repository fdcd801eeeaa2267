/*
 * Shows a modal dialog for choosing one workout day, or all of them, for a trainee and previewing
 * that trainee's workout sheet report. The constructor builds eight day buttons and a caption,
 * then reads the trainee's level once through `TraineeExpertiseLevel`. `optDay_Click` keeps
 * `m_day` and the caption in step, and `cmdCreate_Click` passes the day, level and trainee to the
 * report engine. The level is shared across windows through a function-local static, so a trainee
 * without a stored level gets whatever level the last window read.
 */
#include "ui/reports/frmPrintWorkoutSheet.h"

#include "app/Guard.h"
#include "app/Helpers.h"
#include "app/Prompt.h"
#include "data/ReportQueries.h"
#include "data/SharedTables.h"
#include "ui/reports/ReportEngine.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The level of the last trainee read: a trainee without a user row keeps it.
int& lastLevel()
{
    // Lives for the whole program run and starts at 0, so a trainee read before any level was
    // found gets level 0.
    static int level = 0;
    return level;
}

QString dayCaption(int day)
{
    // Day 8 is the "all days" choice; any other day reads as, for example, dayCaption(3) giving
    // "Day 3 sheet".
    return day == 8 ? QStringLiteral("All days")
                    : QStringLiteral("Day ") + QString::number(day) + QStringLiteral(" sheet");
}
} // namespace

frmPrintWorkoutSheet::frmPrintWorkoutSheet(const QString& trainee, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_trainee(trainee)
{
    setObjectName(QStringLiteral("frmPrintWorkoutSheet"));
    setWindowTitle(QStringLiteral("Print workout sheets"));
    SetWindowHelp(this, HelpTopic::WorkoutSheet);

    Frame1 = new QGroupBox(QStringLiteral("Select a workout day"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* days = new QVBoxLayout(Frame1);
    // Button k stands for day k + 1, so the eighth button (k = 7) is day 8, the value dayCaption
    // and the report formula take as all days.
    for (int k = 0; k < 8; ++k) {
        auto* option = new QRadioButton(
            k == 7 ? QStringLiteral("&All days") : QStringLiteral("Day &%1").arg(k + 1), Frame1);
        option->setObjectName(QStringLiteral("optDay%1").arg(k));
        // k is captured by value so each button passes its own index rather than the loop's final
        // value.
        connect(option, &QRadioButton::clicked, this, [this, k] { optDay_Click(k); });
        days->addWidget(option);
        optDay << option;
    }
    // Matches the starting state of `m_day` (1) and the `dayCaption(1)` caption set below.
    optDay[0]->setChecked(true);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(ProgramIcon(QStringLiteral("icons/day.svg")).pixmap(48, 48));
    Picture1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1 = new QLabel(QStringLiteral("Workout sheets"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont big = Label1->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    Label1->setFont(big);
    lblName = new QLabel(trainee, this);
    lblName->setObjectName(QStringLiteral("lblName"));
    // The trainee name is user data, so it is shown as plain text and never read as rich-text
    // markup.
    lblName->setTextFormat(Qt::PlainText);
    lblName->setAccessibleName(trainee);
    lblDay = new QLabel(dayCaption(1), this);
    lblDay->setObjectName(QStringLiteral("lblDay"));
    lblDay->setAccessibleName(lblDay->text());
    auto* picture = new QVBoxLayout;
    picture->addWidget(Picture1);
    picture->addWidget(Label1, 0, Qt::AlignHCenter);
    picture->addWidget(lblName, 0, Qt::AlignHCenter);
    picture->addWidget(lblDay, 0, Qt::AlignHCenter);
    picture->addStretch();

    cmdCreate = new QPushButton(QStringLiteral("&Create"), this);
    cmdCreate->setObjectName(QStringLiteral("cmdCreate"));
    // With auto-default off, Enter pressed while Create has focus still goes to OK, the default
    // button.
    cmdCreate->setAutoDefault(false);
    connect(cmdCreate, &QPushButton::clicked, this, &frmPrintWorkoutSheet::cmdCreate_Click);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCreate);
    buttons->addWidget(cmdOK);

    auto* body = new QHBoxLayout;
    body->addWidget(Frame1);
    body->addLayout(picture, 1);
    auto* top = new QVBoxLayout(this);
    top->addLayout(body);
    top->addLayout(buttons);

    // The trainee's level; a trainee without a row keeps the last one read.
    Guarded(this, QStringLiteral("An error occurred reading the trainee's level."), [&] {
        // When the query finds no level, the optional is empty and the shared value keeps the
        // previous trainee's level.
        if (const std::optional<int> level = TraineeExpertiseLevel(Tables().database(), trainee))
            lastLevel() = *level;
    });
    // Read after the guarded block, so the level is set even when the query failed or found
    // nothing.
    m_level = lastLevel();

    adjustSize();
    // The size is fixed only after adjustSize has let the layouts work out the natural size.
    setFixedSize(sizeHint());
    CentreOverMainWindow(this);
    optDay[0]->setFocus();
}

void frmPrintWorkoutSheet::optDay_Click(int index)
{
    // Button index 0..7 maps to day 1..8.
    m_day = index + 1;
    // Checking the button here keeps it in step when this method is called directly rather than by
    // a click.
    optDay[index]->setChecked(true);
    lblDay->setText(dayCaption(m_day));
    lblDay->setAccessibleName(lblDay->text());
}

void frmPrintWorkoutSheet::cmdCreate_Click()
{
    BusyPointer busy;
    const QString error = Reports::RunReport(
        this, Tables().database(), QStringLiteral("workout sheet.rpt"),
        Reports::WorkoutSheetFormula(m_day, m_level, m_trainee), Reports::Destination::Preview);
    if (!error.isEmpty())
        ShowError(this, error);
}

void OpenPrintWorkoutSheet(QWidget* parent, const QString& trainee)
{
    // The window lives on the stack and exec blocks until it closes.
    frmPrintWorkoutSheet window(trainee, parent);
    window.exec();
}
