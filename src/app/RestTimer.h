#pragma once

#include <QWidget>

class QLabel;
class QTimer;
class QToolButton;

// The rest countdown of the status bar (lblRest with its buttons cmdRestLess
// "−30 s" and cmdRestMore "+30 s"). Hidden while it does not run. At zero it
// plays the chime and reads "Rest over" until the next key press or a click.
// It takes no focus: typing goes on in the window while it counts.
class RestTimer : public QWidget
{
    Q_OBJECT

public:
    explicit RestTimer(QWidget* parent = nullptr);
    ~RestTimer() override;

    // Counts `seconds` down from now (a running count starts again); 0 or less
    // stops it.
    void start(int seconds);
    // Stops the count, or clears "Rest over", and hides.
    void stop();
    // Adds `seconds` (negative: takes away) to a running count; it stops at 0.
    void adjust(int seconds);
    // One second has passed (the timer's own tick).
    void tick();

    bool isRunning() const;
    bool isOver() const { return m_over; }
    int remaining() const { return m_remaining; }
    QString text() const;

signals:
    // A +30 s / −30 s button was clicked: `seconds` is +30 or -30.
    void adjustRequested(int seconds);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void display(const QString& text);
    void finish();
    void watchKeys(bool on);

    QLabel* lblRest;
    QToolButton* cmdRestLess;
    QToolButton* cmdRestMore;
    QTimer* m_tick;
    int m_remaining = 0;
    bool m_over = false;
    bool m_watching = false;
};
