#pragma once

#include <QWidget>

class QToolButton;

// The up/down control beside a number box (SpinButton1, SpinButton2, ...). It is
// not a QSpinBox: the box beside it stays a text box that takes any text. The
// two arrows are tool buttons; the control itself takes the keyboard focus and
// answers the Up, Down, Page Up and Page Down keys.
class SpinButton : public QWidget
{
    Q_OBJECT

public:
    // `subject` names the box for screen readers ("Sets").
    SpinButton(const QString& subject, QWidget* parent = nullptr);

    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }
    QSize sizeHint() const override;

public slots:
    // As a click on the up / down arrow.
    void up();
    void down();

signals:
    void spinUp();
    void spinDown();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
};
