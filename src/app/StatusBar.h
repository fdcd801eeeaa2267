#pragma once

#include <QList>
#include <QStatusBar>
#include <QString>

class QLabel;
class QPixmap;
class RestTimer;
class QTimer;

// The main window's status bar, sbTrainees, with eight panels:
// 1 the view icon, 2 the main message, 3 a hint, 4 the date, 5 the time,
// 6 Caps Lock, 7 Num Lock, 8 Insert, and the rest countdown between the hint
// and the date. The date and time are live. Qt reports no
// key-lock or insert state portably, so panels 6 to 8 stay blank.
class StatusBarPanels : public QStatusBar
{
    Q_OBJECT

public:
    enum Panel
    {
        ViewIcon = 1,
        Message,
        Hint,
        Date,
        Time,
        CapsLock,
        NumLock,
        Insert
    };

    explicit StatusBarPanels(QWidget* parent = nullptr);

    QString panelText(int n) const;
    void setPanelText(int n, const QString& text);
    void setViewIcon(const QPixmap& icon, const QString& description = {});
    // The label of panel n (1 to 8); objectName "Panel<n>".
    QLabel* panel(int n) const;

    // Writes the date and time panels from the clock now (the timer does it each second).
    void refreshClock();

    // The rest countdown between the hint and the date; hidden while it is idle.
    RestTimer* restTimer() const { return m_restTimer; }

private:
    QList<QLabel*> m_panels;
    RestTimer* m_restTimer;
    QTimer* m_clock;
};

// The status bar SetStatusText writes to (nullptr: none).
void RegisterStatusBar(StatusBarPanels* statusBar);
StatusBarPanels* RegisteredStatusBar();

// Sets panel 2 of the main window's status bar to `message` and panel 3 to
// `hint`; an argument equal to "same" leaves its panel as it is, and the empty
// text clears it.
void SetStatusText(const QString& message, const QString& hint);
