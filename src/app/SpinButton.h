#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// The up/down control beside a number box (SpinButton1, SpinButton2, ...). It is
// not a QSpinBox: the box beside it stays a text box that takes any text. The
// two arrows are tool buttons. Once attached to its box (attachTo) the control
// takes no keyboard focus: the box answers the Up and Down keys for it, so Tab
// goes from box to box. Unattached, the control itself takes the Tab focus and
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

    // Makes `box` the control's box: Up and Down (without modifiers) in the box
    // work the arrows, and the control leaves the Tab chain.
    void attachTo(QLineEdit* box);
    QLineEdit* box() const { return m_box; }

public slots:
    // As a click on the up / down arrow.
    void up();
    void down();

signals:
    void spinUp();
    void spinDown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
    QLineEdit* m_box = nullptr;
};
