/*
 * Counts a rest period down once a second and shows it in a bold label beside two ±30 s buttons.
 * The buttons only emit adjustRequested; the count itself moves only through tick and adjust.
 * Reaching zero by either path goes through finish, which stops the timer, shows "Rest over",
 * hides the buttons, plays a chime and installs an application-wide event filter. The next key
 * press anywhere, or a left click on the label, then calls stop, which hides the widget.
 * m_watching records whether that filter is installed, so each install is paired with exactly one
 * removal, including at destruction.
 */
#include "app/RestTimer.h"

#include "app/Helpers.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

QString CountText(int seconds)
{
    // A negative count shows as 0. For example, 125 gives "Rest 2:05": the minutes are not padded
    // and the seconds are padded to two digits.
    seconds = std::max(seconds, 0);
    return QStringLiteral("Rest %1:%2")
        .arg(seconds / 60)
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QToolButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QString& description)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(description);
    button->setAccessibleName(description);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus); // the boxes keep the focus
    return button;
}

} // namespace

RestTimer::RestTimer(QWidget* parent) : QWidget(parent), m_tick(new QTimer(this))
{
    setObjectName(QStringLiteral("RestTimer"));
    setFocusPolicy(Qt::NoFocus);
    lblRest = new QLabel(this);
    lblRest->setObjectName(QStringLiteral("lblRest"));
    lblRest->setTextFormat(Qt::PlainText);
    lblRest->setToolTip(QStringLiteral("Rest between sets: click to stop"));
    lblRest->setCursor(Qt::PointingHandCursor);
    // The label's filter lets a left click on it stop the count; the same eventFilter later also
    // receives every application event while m_watching is set.
    lblRest->installEventFilter(this);
    QFont bold = lblRest->font();
    bold.setBold(true);
    lblRest->setFont(bold);
    // Wide enough for every text it shows, so the bar does not jump.
    lblRest->setMinimumWidth(
        std::max(QFontMetrics(bold).horizontalAdvance(QStringLiteral("Rest over")),
                 QFontMetrics(bold).horizontalAdvance(QStringLiteral("Rest 00:00"))) +
        8);
    cmdRestLess = MakeButton(this, QStringLiteral("cmdRestLess"), QStringLiteral("−30 s"),
                             QStringLiteral("Rest 30 seconds less (Ctrl+Minus)"));
    cmdRestMore = MakeButton(this, QStringLiteral("cmdRestMore"), QStringLiteral("+30 s"),
                             QStringLiteral("Rest 30 seconds more (Ctrl+Plus)"));
    // No taller than a line of the bar: the bar keeps its height when the count shows.
    for (QToolButton* button : {cmdRestLess, cmdRestMore})
        button->setMaximumHeight(QFontMetrics(button->font()).height() + 2);
    // The buttons change nothing here: they only emit adjustRequested, and the count moves only
    // when adjust is called.
    connect(cmdRestLess, &QToolButton::clicked, this, [this] { emit adjustRequested(-30); });
    connect(cmdRestMore, &QToolButton::clicked, this, [this] { emit adjustRequested(30); });

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(lblRest);
    row->addWidget(cmdRestLess);
    row->addWidget(cmdRestMore);

    m_tick->setInterval(1000);
    connect(m_tick, &QTimer::timeout, this, &RestTimer::tick);
    // The widget starts hidden; display is what shows it.
    QWidget::hide();
}

RestTimer::~RestTimer()
{
    // Removes the application-wide filter if finish installed it, so the application keeps no
    // filter pointing at this destroyed widget.
    watchKeys(false);
}

void RestTimer::start(int seconds)
{
    m_over = false;
    // A restart clears a showing "Rest over" and stops watching keys; otherwise the next key press
    // would stop the new count.
    watchKeys(false);
    if (seconds <= 0) {
        stop();
        return;
    }
    m_remaining = seconds;
    display(CountText(m_remaining));
    // finish hid the buttons, so a new count brings them back.
    cmdRestLess->setVisible(true);
    cmdRestMore->setVisible(true);
    m_tick->start();
}

void RestTimer::stop()
{
    m_tick->stop();
    m_remaining = 0;
    m_over = false;
    watchKeys(false);
    QWidget::hide();
}

void RestTimer::adjust(int seconds)
{
    // Does nothing while stopped or while "Rest over" shows, because the timer is inactive in both
    // states.
    if (!isRunning())
        return;
    // With 20 seconds left, adjust(-30) clamps the count to 0 and finishes at once, instead of
    // showing a negative count.
    m_remaining = std::max(m_remaining + seconds, 0);
    if (m_remaining == 0) {
        finish();
        return;
    }
    display(CountText(m_remaining));
}

void RestTimer::tick()
{
    if (!isRunning())
        return;
    // The decrement comes before the test: start(3) shows 3, the next ticks show 2 and 1, and the
    // third tick finishes the count.
    if (--m_remaining <= 0) {
        finish();
        return;
    }
    display(CountText(m_remaining));
}

bool RestTimer::isRunning() const
{
    return m_tick->isActive();
}

QString RestTimer::text() const
{
    // Empty only when the widget is hidden, not counting and not over.
    return isVisible() || isRunning() || m_over ? lblRest->text() : QString();
}

void RestTimer::display(const QString& text)
{
    lblRest->setText(text);
    lblRest->setAccessibleName(text);
    QWidget::show();
}

void RestTimer::finish()
{
    m_tick->stop();
    m_remaining = 0;
    m_over = true;
    display(QStringLiteral("Rest over"));
    cmdRestLess->setVisible(false);
    cmdRestMore->setVisible(false);
    PlayWave(QStringLiteral("chime.wav"));
    watchKeys(true);
}

void RestTimer::watchKeys(bool on)
{
    // Calls that do not change the state return early, so the repeated watchKeys(false) calls from
    // start and stop are harmless; without an application object there is nothing to watch.
    if (on == m_watching || !qApp)
        return;
    m_watching = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool RestTimer::eventFilter(QObject* watched, QEvent* event)
{
    // The click is consumed, so it goes no further than the label.
    if (watched == lblRest && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        stop();
        return true;
    }
    // "Rest over" stays until the next key: the key itself still goes where it was meant.
    if (m_over && event->type() == QEvent::KeyPress)
        stop();
    return QWidget::eventFilter(watched, event);
}
