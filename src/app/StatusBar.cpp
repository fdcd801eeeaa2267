/*
 * Builds a status bar of eight plain-text labels numbered 1 to 8, with a rest timer placed right
 * after the hint panel, and a one-second timer that rewrites the date and time panels. One bar at
 * a time is registered in a guarded pointer, so free functions such as SetStatusText can reach it
 * without holding it. The pointer becomes null when that bar is destroyed, and from then on those
 * calls do nothing.
 */
#include "app/StatusBar.h"

#include "app/Clock.h"
#include "app/RestTimer.h"

#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

namespace {
QPointer<StatusBarPanels>& RegisteredSlot()
{
    // QPointer turns null when the bar is deleted, so RegisteredStatusBar never hands out a
    // dangling pointer.
    static QPointer<StatusBarPanels> statusBar;
    return statusBar;
}

// What a screen reader announces for the panels whose text is empty or an icon.
const char* const kPanelNames[] = {"View", "Message",   "Hint",     "Date",
                                   "Time", "Caps Lock", "Num Lock", "Insert"};
} // namespace

StatusBarPanels::StatusBarPanels(QWidget* parent)
    : QStatusBar(parent), m_restTimer(nullptr), m_clock(new QTimer(this))
{
    setObjectName(QStringLiteral("sbTrainees"));
    setAccessibleName(tr("Status bar"));
    for (int n = 1; n <= 8; ++n) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Panel%1").arg(n));
        // Panels are numbered from 1, so panel n takes name n - 1.
        label->setAccessibleDescription(QString::fromLatin1(kPanelNames[n - 1]));
        label->setTextFormat(Qt::PlainText);
        m_panels.append(label);
        // Permanent widgets, so that a passing showMessage() never hides a panel.
        const int stretch = n == Message ? 3 : n == Hint ? 2 : 0;
        addPermanentWidget(label, stretch);
        if (n == Hint) {
            m_restTimer = new RestTimer(this);
            addPermanentWidget(m_restTimer);
        }
    }
    panel(ViewIcon)->setMinimumWidth(20);
    // Room for "CAPS" plus 8 pixels, so the key indicators keep their width.
    for (int n : {CapsLock, NumLock, Insert})
        panel(n)->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("CAPS")) + 8);

    connect(m_clock, &QTimer::timeout, this, &StatusBarPanels::refreshClock);
    m_clock->start(1000);
    // The first tick comes after a second, so the date and time are filled in at once.
    refreshClock();
}

QLabel* StatusBarPanels::panel(int n) const
{
    // An out-of-range number, such as 0 or 9, gives nullptr, which every caller here checks.
    return (n >= 1 && n <= m_panels.size()) ? m_panels.at(n - 1) : nullptr;
}

QString StatusBarPanels::panelText(int n) const
{
    const QLabel* label = panel(n);
    return label ? label->text() : QString();
}

void StatusBarPanels::setPanelText(int n, const QString& text)
{
    QLabel* label = panel(n);
    // The view panel shows a pixmap, which setText would replace.
    if (!label || n == ViewIcon)
        return;
    label->setText(text);
    // Labels whose text changes keep it as their accessible name.
    label->setAccessibleName(text);
}

void StatusBarPanels::setViewIcon(const QPixmap& icon, const QString& description)
{
    QLabel* label = panel(ViewIcon);
    label->setPixmap(icon);
    label->setAccessibleName(description);
    label->setToolTip(description);
}

void StatusBarPanels::refreshClock()
{
    const QDateTime now = Clock::now();
    const QLocale locale;
    setPanelText(Date, locale.toString(now.date(), QLocale::ShortFormat));
    setPanelText(Time, locale.toString(now.time(), QLocale::ShortFormat));
}

void RegisterStatusBar(StatusBarPanels* statusBar)
{
    RegisteredSlot() = statusBar;
}

StatusBarPanels* RegisteredStatusBar()
{
    return RegisteredSlot().data();
}

void SetStatusText(const QString& message, const QString& hint)
{
    StatusBarPanels* statusBar = RegisteredStatusBar();
    if (!statusBar)
        return;
    // "same" leaves a panel as it is: SetStatusText("same", "Press F1") changes only the hint,
    // while an empty string clears its panel.
    const QString same = QStringLiteral("same");
    if (message != same)
        statusBar->setPanelText(StatusBarPanels::Message, message);
    if (hint != same)
        statusBar->setPanelText(StatusBarPanels::Hint, hint);
}
