#pragma once

#include <QCursor>
#include <QList>
#include <Qt>
#include <optional>

// The busy mouse pointer. Display() puts the hourglass (or a substitute
// pointer) on screen; destroying the object puts back the pointer that was
// there before. Objects nest: an inner one ending leaves the outer one's
// pointer showing.
class cHourglass
{
public:
    cHourglass() = default;
    ~cHourglass();
    cHourglass(const cHourglass&) = delete;
    cHourglass& operator=(const cHourglass&) = delete;

    void Display(std::optional<Qt::CursorShape> substitutePointer = {});

    // The pointer that was on screen before Display (nothing: the normal pointer).
    std::optional<Qt::CursorShape> previousPointer() const { return m_previous; }

private:
    bool m_displayed = false;
    std::optional<Qt::CursorShape> m_previous;
};

// The pattern of every handler that does database work: its first statement is
//     BusyPointer busy;
// and the hourglass shows until the handler returns by any path.
class BusyPointer : public cHourglass
{
public:
    [[nodiscard]] BusyPointer() { Display(); }
};

// The normal pointer over a question, a message or a standard dialog: while it
// lives, every busy pointer is lifted; destroying it puts them back as they were,
// so the work that goes on after the question shows the busy pointer again. The
// prompt layer wraps every dialog in one.
class NormalPointer
{
public:
    [[nodiscard]] NormalPointer();
    ~NormalPointer();
    NormalPointer(const NormalPointer&) = delete;
    NormalPointer& operator=(const NormalPointer&) = delete;

private:
    QList<QCursor> m_lifted; // the override pointers, the topmost first
};
