/*
 * Draws and drives a month calendar on a grid of 7 columns by 8 rows: a title row with arrows, a
 * row of weekday letters, and six rows of days. computeCells sizes the cells from the designed box
 * and the font, and painting and hit-testing both divide positions by those sizes. PaintCalendar,
 * showMonth and moveChosenDay change the shown month and reload the marked days through the
 * m_markedDays callback. Clicks and handled keys set the chosen day in m_currentDate, play a sound
 * and refresh the accessible description, then repaint and emit pressed().
 */
#include "ui/statistics/cWorkoutCalendar.h"

#include "app/Clock.h"
#include "app/Helpers.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// The frame around the drawing area: a sunken border of two pixels.
constexpr int kFrame = 2;
// The box's size as designed, frame included, in twips.
constexpr int kDesignWidth = 3090;
constexpr int kDesignHeight = 2205;

} // namespace

cWorkoutCalendar::cWorkoutCalendar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Workout calendar"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    const QDate today = Clock::today();
    m_month = today.month();
    m_year = today.year();
    computeCells();
}

QString cWorkoutCalendar::title() const
{
    // Each month name takes four characters and is trimmed after slicing. Month 9 gives mid(32, 4)
    // = "Sept", and month 12 gives the three remaining characters, "Dec".
    static const QString names = QStringLiteral("Jan Feb Mar Apr May JuneJulyAug SeptOct Nov Dec");
    return names.mid(4 * m_month - 4, 4).trimmed() + u' ' + QString::number(m_year);
}

int cWorkoutCalendar::firstColumn() const
{
    // The columns start on Sunday. Qt numbers Sunday 7, and 7 % 7 = 0, so a month beginning on a
    // Saturday starts in column 6.
    return QDate(m_year, m_month, 1).dayOfWeek() % 7;
}

int cWorkoutCalendar::daysInMonth() const
{
    return QDate(m_year, m_month, 1).daysInMonth();
}

QString cWorkoutCalendar::dayText(int day) const
{
    QString text = QString::number(day);
    if (m_marked.contains(day))
        text += QStringLiteral(" *");
    return text;
}

void cWorkoutCalendar::computeCells()
{
    // The cells fill the designed box, but are never smaller than the text.
    const int dpiX = logicalDpiX();
    const int dpiY = logicalDpiY();
    // The designed box is converted from twips to pixels at the widget's logical DPI, and the
    // frame is taken off both sides.
    const int innerWidth = TwipsToPixels(kDesignWidth, dpiX) - 2 * kFrame;
    const int innerHeight = TwipsToPixels(kDesignHeight, dpiY) - 2 * kFrame;
    const QFontMetrics metrics(font());
    m_h = metrics.height();
    // The eight rows are the title, the letters and six weeks of days. Cells take the larger of
    // their share of the design and the font's height.
    if (innerHeight > 8 * m_h)
        m_h = innerHeight / 8;
    m_w = metrics.horizontalAdvance(QStringLiteral("000"));
    if (innerWidth > 7 * m_w)
        m_w = innerWidth / 7;
    // Room to click and read: a little space above and below the text, and a
    // marked day ("28 *") whose number is centred keeps its mark in its cell.
    m_h = std::max(m_h, metrics.height() + 8);
    // The width fits "00" plus twice " *", because the number is centred and its mark extends to
    // the right of it.
    m_w = std::max(m_w, metrics.horizontalAdvance(QStringLiteral("00")) +
                            2 * metrics.horizontalAdvance(QStringLiteral(" *")) + 8);
    setFixedSize(7 * m_w + 2 * kFrame, 8 * m_h + 2 * kFrame);
}

void cWorkoutCalendar::PaintCalendar(int amonth, int ayear)
{
    m_month = amonth;
    m_year = ayear;
    computeCells();
    // Without a callback no days are marked. Choosing today here means no chosen box shows when
    // the shown month is not today's month.
    m_marked = m_markedDays ? m_markedDays(ayear, amonth) : QSet<int>();
    m_currentDate = Clock::today();
    describe();
    update();
}

QRect cWorkoutCalendar::cellRect(int row, int column) const
{
    return QRect(kFrame + column * m_w, kFrame + row * m_h, m_w, m_h);
}

QPoint cWorkoutCalendar::dayCentre(int day) const
{
    const int index = firstColumn() + day - 1;
    // Day rows start at row 2. If a month starts in column 3, day 10 has index 12, which puts it
    // in row 3, column 5.
    return cellRect(2 + index / 7, index % 7).center();
}

void cWorkoutCalendar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = kFrame;
    frame.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &p, this);

    // From here on, drawing works in grid coordinates inside the frame, the same coordinates
    // MouseDown receives.
    p.translate(kFrame, kFrame);
    const int w = m_w;
    const int h = m_h;
    // The grid: every row line, and the columns below the title row.
    p.setPen(Qt::black);
    for (int i = 1; i <= 7; ++i)
        p.drawLine(0, i * h, 7 * w, i * h);
    // Column lines start at row 1, which leaves the title row open for the title and the two
    // arrows.
    for (int i = 1; i <= 6; ++i)
        p.drawLine(i * w, h, i * w, 8 * h);
    // The arrows: a triangle pointing left in the first cell, right in the last.
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(palette().color(QPalette::Button));
    p.drawPolygon(QPolygon({QPoint(w - 4, 3), QPoint(4, h / 2), QPoint(w - 4, h - 3)}));
    p.drawPolygon(
        QPolygon({QPoint(6 * w + 4, 3), QPoint(7 * w - 4, h / 2), QPoint(6 * w + 4, h - 3)}));
    p.setRenderHint(QPainter::Antialiasing, false);
    // A highlight under each grid line.
    p.setPen(Qt::white);
    for (int i = 2; i <= 8; ++i)
        p.drawLine(1, (i - 1) * h + 1, 7 * w, (i - 1) * h + 1);

    // The title, bold, centred.
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(Qt::black);
    // The title spans the five middle cells, between the two arrow cells.
    p.drawText(QRect(w, 0, 5 * w, h), Qt::AlignCenter, title());
    p.setFont(font());
    const QString letters = QStringLiteral("SMTWTFS");
    for (int c = 0; c < 7; ++c)
        p.drawText(QRect(c * w, h, w, h), Qt::AlignCenter, letters.at(c));

    // The days: the number centred in its cell, a mark reaching to the right.
    const QFontMetrics metrics(font());
    const QDate today = Clock::today();
    const int first = firstColumn();
    for (int d = 1; d <= daysInMonth(); ++d) {
        const int index = first + d - 1;
        const QRect cell(index % 7 * w, (2 + index / 7) * h, w, h);
        const QString digits = QString::number(d);
        // A day number is red when its day and month match today's, and blue otherwise.
        const bool isToday = d == today.day() && m_month == today.month();
        p.setPen(isToday ? QColor(Qt::red) : QColor(Qt::blue));
        // Only the digits are centred. The text rectangle runs further right so that " *" stays
        // visible.
        const int left = cell.left() + (w - metrics.horizontalAdvance(digits)) / 2;
        p.drawText(QRect(left, cell.top(), cell.right() - left + w, h),
                   Qt::AlignLeft | Qt::AlignVCenter, dayText(d));
        // The chosen day gets a box: a solid 2-pixel line when the widget has focus, a dotted
        // 1-pixel line when it does not.
        if (m_currentDate.isValid() && m_currentDate.year() == m_year &&
            m_currentDate.month() == m_month && m_currentDate.day() == d) {
            p.setPen(QPen(palette().color(QPalette::Highlight), hasFocus() ? 2 : 1,
                          hasFocus() ? Qt::SolidLine : Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(cell.adjusted(2, 2, -2, -2));
        }
    }
}

void cWorkoutCalendar::MouseDown(int x, int y)
{
    BusyPointer busy;
    const int row = y / m_h;
    const int col = x / m_w;
    // In the title row only the first and last cells act, as the month arrows. Any other click
    // there does nothing.
    if (row == 0) {
        if (col == 0)
            showMonth(-1);
        else if (col == 6)
            showMonth(1);
        return;
    }
    // A cell's index in the day rows is (row - 2) * 7 + col, and its day is that index less
    // firstColumn plus 1. If a month starts in column 3, row 2 column 3 gives 14 + 3 - 3 - 13 = 1.
    // The letters row always gives less than 1.
    const int d = row * 7 + col - firstColumn() - 13;
    if (d >= 1 && d <= daysInMonth()) {
        m_currentDate = QDate(m_year, m_month, d);
        PlayWave(QStringLiteral("chime.wav"));
    } else {
        m_currentDate = QDate();
        PlayWave(QStringLiteral("chunk.wav"));
    }
    describe();
    update();
}

void cWorkoutCalendar::showMonth(int months)
{
    // QDate handles the year change, so one month after December is January of the next year.
    const QDate month = QDate(m_year, m_month, 1).addMonths(months);
    PaintCalendar(month.month(), month.year());
    PlayWave(QStringLiteral("click.wav"));
}

void cWorkoutCalendar::moveChosenDay(int days)
{
    QDate from = m_currentDate;
    // Without a chosen day in the shown month, the start is set so that the move lands on the 1st.
    // Right starts from the day before the 1st, and Up starts from the 8th.
    if (!from.isValid() || from.year() != m_year || from.month() != m_month)
        from = QDate(m_year, m_month, 1).addDays(-days);
    const QDate target = from.addDays(days);
    // Crossing into another month switches the shown month and reloads its marks. Unlike
    // PaintCalendar, it keeps the target as the chosen day.
    if (target.month() != m_month || target.year() != m_year) {
        m_month = target.month();
        m_year = target.year();
        m_marked = m_markedDays ? m_markedDays(m_year, m_month) : QSet<int>();
        computeCells();
    }
    m_currentDate = target;
    PlayWave(QStringLiteral("chime.wav"));
    describe();
    update();
}

void cWorkoutCalendar::describe()
{
    QString text = title();
    if (m_currentDate.isValid())
        text += QStringLiteral(", chosen day ") +
                m_currentDate.toString(QStringLiteral("dddd d MMMM yyyy"));
    setAccessibleDescription(text);
}

void cWorkoutCalendar::mousePressEvent(QMouseEvent* event)
{
    // The click position is moved into grid coordinates. Clicks on the frame fall outside the grid
    // and are ignored.
    const QPoint at = event->position().toPoint() - QPoint(kFrame, kFrame);
    if (at.x() < 0 || at.y() < 0 || at.x() >= 7 * m_w || at.y() >= 8 * m_h)
        return;
    setFocus(Qt::MouseFocusReason);
    MouseDown(at.x(), at.y());
    emit pressed();
}

void cWorkoutCalendar::keyPressEvent(QKeyEvent* event)
{
    // Any modifier other than the keypad one passes the key on to the base class, so keypad arrows
    // still move the chosen day.
    if (event->modifiers() & ~(Qt::KeypadModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        moveChosenDay(-1);
        break;
    case Qt::Key_Right:
        moveChosenDay(1);
        break;
    case Qt::Key_Up:
        moveChosenDay(-7);
        break;
    case Qt::Key_Down:
        moveChosenDay(7);
        break;
    case Qt::Key_PageUp:
        showMonth(-1);
        break;
    case Qt::Key_PageDown:
        showMonth(1);
        break;
    case Qt::Key_Home: {
        const QDate today = Clock::today();
        PaintCalendar(today.month(), today.year());
        break;
    }
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // pressed() is emitted only for keys handled above. Unhandled keys return before reaching it.
    emit pressed();
}

void cWorkoutCalendar::changeEvent(QEvent* event)
{
    // Cell sizes come from font metrics, so a new font resizes the widget.
    if (event->type() == QEvent::FontChange)
        computeCells();
    QWidget::changeEvent(event);
}
