#include "app/Hourglass.h"

#include <QApplication>
#include <QCursor>

// The pointers on screen form Qt's override-cursor stack: Display pushes one,
// the destructor pops it, which brings back the one stored as previous.
void cHourglass::Display(std::optional<Qt::CursorShape> substitutePointer)
{
    const QCursor pointer(substitutePointer.value_or(Qt::WaitCursor));
    if (m_displayed) {
        QApplication::changeOverrideCursor(pointer);
        return;
    }
    if (const QCursor* current = QApplication::overrideCursor())
        m_previous = current->shape();
    QApplication::setOverrideCursor(pointer);
    m_displayed = true;
}

cHourglass::~cHourglass()
{
    if (m_displayed)
        QApplication::restoreOverrideCursor();
}

NormalPointer::NormalPointer()
{
    while (const QCursor* pointer = QApplication::overrideCursor()) {
        m_lifted.append(*pointer);
        QApplication::restoreOverrideCursor();
    }
}

NormalPointer::~NormalPointer()
{
    for (auto pointer = m_lifted.crbegin(); pointer != m_lifted.crend(); ++pointer)
        QApplication::setOverrideCursor(*pointer);
}
