/*
 * Builds an up/down control from two auto-repeating tool buttons stacked in a vertical layout.
 * Clicks, keys pressed on the control and keys caught in the attached box all end in up() or
 * down(), which emit spinUp or spinDown only while the control is enabled. Unattached, the control
 * takes Tab focus, answers keys itself and paints a focus frame in its one-pixel margin. attachTo
 * moves key handling to the box through an event filter, drops the control out of the focus chain
 * and removes the margin.
 */
#include "app/SpinButton.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>

SpinButton::SpinButton(const QString& subject, QWidget* parent) : QWidget(parent)
{
    // Tab focus only, as long as no box is attached; attachTo switches this to NoFocus.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(subject + QStringLiteral(" spin button"));
    setAccessibleDescription(QStringLiteral("Up arrow adds 1 to ") + subject +
                             QStringLiteral(", Down arrow subtracts 1"));
    setToolTip(QStringLiteral("Change ") + subject);

    m_up = new QToolButton(this);
    m_up->setObjectName(QStringLiteral("up"));
    m_up->setArrowType(Qt::UpArrow);
    m_up->setText(QStringLiteral("Up"));
    m_up->setAccessibleName(QStringLiteral("Increase ") + subject);
    m_up->setToolTip(QStringLiteral("Add 1 to ") + subject);
    m_down = new QToolButton(this);
    m_down->setObjectName(QStringLiteral("down"));
    m_down->setArrowType(Qt::DownArrow);
    m_down->setText(QStringLiteral("Down"));
    m_down->setAccessibleName(QStringLiteral("Decrease ") + subject);
    m_down->setToolTip(QStringLiteral("Subtract 1 from ") + subject);
    for (QToolButton* arrow : {m_up, m_down}) {
        // A click on an arrow leaves the focus in the box, as a spin button does.
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setAutoRepeat(true);
        arrow->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // Both arrows expanding lets them share the control's height and fill its width.
        arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        arrow->setMinimumSize(8, 6);
    }
    connect(m_up, &QToolButton::clicked, this, &SpinButton::up);
    connect(m_down, &QToolButton::clicked, this, &SpinButton::down);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1); // room for the focus frame
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize SpinButton::sizeHint() const
{
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Width follows the style's scroll bar extent but never falls under 14; with an extent of 16
    // and a font height of 13 the hint is 20 by 23.
    return {std::max(extent, 14) + 4, fontMetrics().height() + 10};
}

void SpinButton::attachTo(QLineEdit* box)
{
    // The old box loses the filter first, so re-attaching never leaves two boxes sending keys
    // here; passing nullptr just detaches.
    if (m_box)
        m_box->removeEventFilter(this);
    m_box = box;
    if (box)
        box->installEventFilter(this);
    setFocusPolicy(box ? Qt::NoFocus : Qt::TabFocus);
    // Without a focus frame to draw, the arrows fill the control, flush with the box.
    const int margin = box ? 0 : 1;
    layout()->setContentsMargins(margin, margin, margin, margin);
}

bool SpinButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_box && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is masked out so keypad arrows count as plain ones; Shift, Ctrl or Alt
        // with an arrow, or any key while disabled, goes on to the box.
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && isEnabled()) {
            if (key->key() == Qt::Key_Up) {
                up();
                return true;
            }
            if (key->key() == Qt::Key_Down) {
                down();
                return true;
            }
        }
    }
    // Everything else reaches the watched object unchanged.
    return QWidget::eventFilter(watched, event);
}

void SpinButton::up()
{
    // Keys and direct slot calls get here even when the control is disabled, so the check is what
    // keeps a disabled control silent.
    if (isEnabled())
        emit spinUp();
}

void SpinButton::down()
{
    if (isEnabled())
        emit spinDown();
}

void SpinButton::paintEvent(QPaintEvent*)
{
    // The focus frame round the arrows, when the keyboard works the control.
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

void SpinButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_PageUp:
    case Qt::Key_Plus:
        up();
        return;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
    case Qt::Key_Minus:
        down();
        return;
    default:
        // Other keys, Tab among them, take the normal path so focus can move on.
        QWidget::keyPressEvent(event);
    }
}
