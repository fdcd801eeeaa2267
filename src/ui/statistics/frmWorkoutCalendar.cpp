/*
 * Builds the workout statistics dialog and fills its pages from one WorkoutStatistics object. The
 * constructor makes one page per kTabs row (a scrolling rich-text label, plus a chart view where
 * the row names a chart) and puts the calendar and the day's exercise list on the calendar page.
 * The calendar page is filled at once by PaintCalendar, ListExercises and LoadTabInfo; every other
 * page is filled by buildPage the first time its tab is chosen, through TabStrip1_Click. picTabs,
 * m_text, m_lines, m_built and m_charts are parallel lists indexed by Page, so kTabs and
 * kPageFailure must stay in enum order. Calendar presses reach Picture1_MouseDown, which relabels
 * the list and rereads it.
 */
#include "ui/statistics/frmWorkoutCalendar.h"

#include "app/Clock.h"
#include "app/Guard.h"
#include "app/Helpers.h"
#include "app/Prompt.h"
#include "data/DbError.h"
#include "data/SharedTables.h"
#include "ui/statistics/StatisticsChartView.h"
#include "ui/statistics/cWorkoutCalendar.h"

#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// One row per page; the constructor and buildPage index these tables by Page value, so row i must
// describe page i.
struct TabDef
{
    const char* caption;
    const char* tip;
    const char* chart; // the chart's name; none on the calendar page
};

// Seven rows, one for each Page up to PageCount; only the calendar row has no chart name, and the
// constructor relies on that when it uses the volume page's chart.
const TabDef kTabs[] = {
    {"&Calendar", "Workout calendar", nullptr},
    {"&Intensity", "Workout intensity", "graIntensity"},
    {"&Location", "Where you work out", "graLocation"},
    {"&Equipment", "Equipment usage", "graEquipment"},
    {"Ca&rdio", "Cardiovascular activity", "graCardio"},
    {"&Muscle groups", "Breakdown by muscle groups", "graMuscleGroups"},
    {"&Volume", "Weekly training volume", "graVolume"},
};

// What each page says when its figures cannot be read.
const char* const kPageFailure[] = {
    "An error occurred calculating and displaying the statistics.",
    "An error occurred calculating and displaying the statistics.",
    "An error occurred calculating location information.",
    "An error occurred calculating and displaying the equipment usage.",
    "An error occurred calculating and displaying the cardiovascular information.",
    "An error occurred calculating and displaying the statistics.",
    "An error occurred calculating the weekly training volume.",
};

// The printed lines as rich text: a line that begins with a tab is indented.
QString linesHtml(const QStringList& lines)
{
    QString html;
    for (const QString& line : lines) {
        if (line.isEmpty()) {
            // An empty line would collapse to nothing in rich text; a non-breaking space keeps it
            // one line high.
            html += QStringLiteral("<div>&nbsp;</div>");
            continue;
        }
        const bool tab = line.startsWith(u'\t');
        QString text = (tab ? line.mid(1) : line).toHtmlEscaped();
        // Leading blanks (the cardio page's sub-lines) keep their width.
        qsizetype blanks = 0;
        while (blanks < text.size() && text.at(blanks) == u' ')
            ++blanks;
        // Rich text collapses runs of ordinary spaces, so each leading blank becomes two
        // non-breaking spaces: "\t  Run" loses its tab, counts 2 blanks and becomes four &nbsp;
        // then "Run" inside the indented div.
        text = QStringLiteral("&nbsp;").repeated(blanks * 2) + text.mid(blanks);
        html += tab ? QStringLiteral("<div style=\"margin-left:24px\">%1</div>").arg(text)
                    : QStringLiteral("<div>%1</div>").arg(text);
    }
    return html;
}

} // namespace

// Members are initialised in declaration order, m_stats first; the calendar, label and list start
// without a parent and get one when they are placed in the calendar page's layouts.
frmWorkoutCalendar::frmWorkoutCalendar(const QString& trainee, QWidget* parent)
    : QDialog(parent), m_stats(Tables().database(), trainee, Clock::today()),
      TabStrip1(new QTabWidget(this)), m_calendar(new cWorkoutCalendar), lblExercises(new QLabel),
      lstExercises(new QListWidget), cmdOK(new QPushButton(QStringLiteral("&OK"), this))
{
    BusyPointer busy;
    setObjectName(QStringLiteral("frmWorkoutCalendar"));
    setWindowTitle(QStringLiteral("Workout statistics for ") + trainee);
    setWindowIcon(ProgramIcon(QStringLiteral("icons/calendar.svg")));
    SetWindowHelp(this, HelpTopic::Statistics);

    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    // Each pass appends exactly once to every parallel list, so index i in picTabs, m_text,
    // m_lines, m_built and m_charts always refers to page i.
    for (int i = 0; i < PageCount; ++i) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("picTabs%1").arg(i));
        auto* text = new QLabel(page);
        text->setObjectName(QStringLiteral("lblPage%1").arg(i));
        text->setTextFormat(Qt::RichText);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A page's text scrolls rather than grow the window: it keeps one
        // size while the pages are built and the tabs change.
        auto* scroller = new QScrollArea(page);
        scroller->setObjectName(QStringLiteral("scrPage%1").arg(i));
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setWidgetResizable(true);
        scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroller->setWidget(text);
        // About 44 average characters keep the text column readable when a chart beside it takes
        // the spare width.
        scroller->setMinimumWidth(text->fontMetrics().averageCharWidth() * 44);
        auto* layout = new QHBoxLayout(page);
        // On chart pages the text and the chart share spare width equally (stretch 1 each); on the
        // calendar page the text gets stretch 0.
        layout->addWidget(scroller, i == CalendarPage ? 0 : 1);
        picTabs << page;
        m_text << text;
        m_lines << QStringList();
        // Only the calendar page starts marked built, since the constructor fills it;
        // TabStrip1_Click skips pages already marked.
        m_built << (i == CalendarPage);
        StatisticsChartView* chart = nullptr;
        if (kTabs[i].chart) {
            chart = new StatisticsChartView(QString::fromLatin1(kTabs[i].chart), page);
            layout->addWidget(chart, 1);
        }
        m_charts << chart;
        // The volume row of kTabs names a chart, so chart is not null here.
        if (i == VolumePage) // twelve weeks side by side
            chart->chartView()->setMinimumWidth(480);
        const int index = TabStrip1->addTab(page, QString::fromLatin1(kTabs[i].caption));
        TabStrip1->setTabToolTip(index, QString::fromLatin1(kTabs[i].tip));
    }

    // The calendar page: the summary on the left, the calendar and the day's
    // exercises on the right.
    m_calendar->setParent(picTabs[CalendarPage]);
    // The calendar asks m_stats for a month's marked days each time it paints, so the marks come
    // from the same reader as the rest of the window.
    m_calendar->setMarkedDays(
        [this](int year, int month) { return m_stats.workoutDaysOfMonth(year, month); });
    lblExercises->setObjectName(QStringLiteral("lblExercises"));
    lblExercises->setText(QStringLiteral("Exercise list for..."));
    lblExercises->setAccessibleName(lblExercises->text());
    lblExercises->setBuddy(lstExercises);
    lstExercises->setObjectName(QStringLiteral("lstExercises"));
    lstExercises->setAccessibleName(QStringLiteral("Exercises of the chosen day"));
    lstExercises->setMinimumHeight(120);
    auto* right = new QVBoxLayout;
    right->addWidget(m_calendar, 0, Qt::AlignLeft);
    right->addSpacing(6);
    right->addWidget(lblExercises);
    right->addWidget(lstExercises, 1);
    // The page's layout is the QHBoxLayout made in the loop, so the right column is placed after
    // the summary scroller.
    static_cast<QHBoxLayout*>(picTabs[CalendarPage]->layout())->addLayout(right);

    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    auto* top = new QVBoxLayout(this);
    top->addWidget(TabStrip1, 1);
    top->addLayout(buttons);

    setTabOrder(TabStrip1, m_calendar);
    setTabOrder(m_calendar, lstExercises);
    setTabOrder(lstExercises, cmdOK);

    connect(m_calendar, &cWorkoutCalendar::pressed, this, &frmWorkoutCalendar::Picture1_MouseDown);
    // Connected only after every tab exists, so building the tab strip triggers no page build; the
    // calendar page shown first is already marked built.
    connect(TabStrip1, &QTabWidget::currentChanged, this, &frmWorkoutCalendar::TabStrip1_Click);

    const QDate today = Clock::today();
    // A failure here shows the message and construction goes on; ListExercises comes after because
    // it reads the chosen day that PaintCalendar sets.
    Guarded(this, QStringLiteral("There was a problem drawing the workout calendar."),
            [&] { m_calendar->PaintCalendar(today.month(), today.year()); });
    ListExercises();
    LoadTabInfo();
    // One size for every tab, from the largest page's needs, centred once.
    resize(sizeHint().expandedTo(
        QSize(fontMetrics().averageCharWidth() * 120, fontMetrics().height() * 32)));
    CentreOverMainWindow(this);
}

frmWorkoutCalendar::~frmWorkoutCalendar() = default;

QStringList frmWorkoutCalendar::pageLines(int page) const
{
    // value() gives an empty list for a page outside 0..PageCount-1 instead of indexing out of
    // range.
    return m_lines.value(page);
}

StatisticsChartView* frmWorkoutCalendar::chart(int page) const
{
    // Null both for the calendar page and for any index outside the list.
    return m_charts.value(page);
}

// page must be a valid Page: unlike pageLines this indexes directly. The raw lines are kept for
// pageLines, the label gets HTML, and the accessible name gets every line trimmed of tabs and
// blanks, joined by newlines.
void frmWorkoutCalendar::showLines(int page, const QStringList& lines)
{
    m_lines[page] = lines;
    m_text[page]->setText(linesHtml(lines));
    QStringList plain = lines;
    for (QString& line : plain)
        line = line.trimmed();
    m_text[page]->setAccessibleName(plain.join(u'\n'));
}

// Fills the calendar page's summary only; the other pages are filled by buildPage.
void frmWorkoutCalendar::LoadTabInfo()
{
    BusyPointer busy;
    Guarded(this, QString::fromLatin1(kPageFailure[CalendarPage]),
            [&] { showLines(CalendarPage, m_stats.calendarPage().lines); });
}

void frmWorkoutCalendar::ListExercises()
{
    BusyPointer busy;
    // Cleared first, so on a failed read the list holds only the "(no exercises)" entry added by
    // the error handler.
    lstExercises->clear();
    Guarded([&] { lstExercises->addItems(m_stats.exerciseList(m_calendar->CurrentDate())); },
            [&](const DbError& error) {
                lstExercises->addItem(QStringLiteral("(no exercises)"));
                ShowError(this,
                          GuardMessage(QStringLiteral("There are no logged exercises."), error));
            });
    lstExercises->setCurrentRow(0);
}

// Runs after every press, even one that chose nothing: the label then shows just its prefix and
// the list is read for the null date.
void frmWorkoutCalendar::Picture1_MouseDown()
{
    const QDate chosen = m_calendar->CurrentDate();
    lblExercises->setText(
        QStringLiteral("Exercise list for...") +
        (chosen.isValid() ? chosen.toString(QStringLiteral("MM/dd/yyyy")) : QString()));
    lblExercises->setAccessibleName(lblExercises->text());
    ListExercises();
}

void frmWorkoutCalendar::TabStrip1_Click(int index)
{
    // A negative index arrives when the tab strip has no current tab; built pages are skipped so
    // each page is read at most once per window.
    if (index < 0 || index >= PageCount || m_built.value(index))
        return;
    // Marked built even when it fails: the page keeps what it got until the
    // window is opened again.
    m_built[index] = true;
    buildPage(index);
}

void frmWorkoutCalendar::buildPage(int page)
{
    BusyPointer busy;
    // A member-function pointer lets one guarded call and one failure message serve all six
    // readers; the calendar page, or any other value, falls to default and does nothing.
    StatisticsPage (WorkoutStatistics::*read)() const = nullptr;
    switch (page) {
    case IntensityPage:
        read = &WorkoutStatistics::intensityPage;
        break;
    case LocationPage:
        read = &WorkoutStatistics::locationPage;
        break;
    case EquipmentPage:
        read = &WorkoutStatistics::equipmentPage;
        break;
    case CardioPage:
        read = &WorkoutStatistics::cardioPage;
        break;
    case MuscleGroupsPage:
        read = &WorkoutStatistics::muscleGroupsPage;
        break;
    case VolumePage:
        read = &WorkoutStatistics::volumePage;
        break;
    default:
        return;
    }
    StatisticsPage figures;
    // On failure the page's message is shown and the page keeps its empty lines and untouched
    // chart; m_built is already true, so choosing the tab again does not retry.
    if (!Guarded(this, QString::fromLatin1(kPageFailure[page]),
                 [&] { figures = (m_stats.*read)(); }))
        return;
    showLines(page, figures.lines);
    // Every page reaching this line has a chart name in kTabs, so its m_charts entry is not null.
    m_charts[page]->draw(figures.chart);
}

void OpenWorkoutStatistics(const QString& trainee, QWidget* parent)
{
    // A fresh window is built on each call, so every opening rereads the log; exec() returns when
    // the window is closed.
    frmWorkoutCalendar window(trainee, parent);
    window.exec();
}
