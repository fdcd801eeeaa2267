#pragma once

// The shared procedures that many windows use. Including this header brings in
// all of them: the busy pointer, the status bar, What's This help and the help
// window live in headers of their own next to this one.

#include "app/HelpWindow.h"
#include "app/Hourglass.h"
#include "app/StatusBar.h"
#include "app/WhatsThis.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>

class QComboBox;
class QIcon;
class QListWidget;
class QPainter;
class QTabWidget;
class QWidget;

// The SQL literal of a text: Null for the empty text (so that comparing with an
// empty name matches nothing), otherwise the text in apostrophes with every
// apostrophe doubled: O'Neil gives 'O''Neil', 3 gives '3'.
QString QuoteSqlText(const QString& text);

// "The Name box takes at most 50 characters.": what a box named `box` takes,
// after the engine refused a text longer than its field's `size`.
QString TooLongText(const QString& box, int size);

// Pixels of a length given in twips (1440 per inch) at `dpi` dots per inch.
constexpr int TwipsToPixels(int twips, int dpi)
{
    return twips * dpi / 1440;
}

// The main window that windows centre over and that owns the help window and
// the What's This menu; nothing else of it is reached through here.
void RegisterMainWindow(QWidget* window);
QWidget* MainWindow();

// Moves `window` so that it is centred over the main window (it may end up at a
// negative position when it is the larger one). Without a main window it stays
// where it is. Called when a window loads, before it is shown.
void CentreOverMainWindow(QWidget* window);

// Makes the icon list of a one-tab chooser keyboard-first: `choose` is told
// the text of each item that becomes selected (a click, or the arrow keys, Home
// and End, which select the item they move to); the list has the focus with its
// first item chosen; the tab strip is left out of the Tab order; Enter reaches
// the window's default button. Called once the items are in the list.
void MakeChoiceList(QTabWidget* strip, QListWidget* list,
                    const std::function<void(const QString&)>& choose);

// The picture `file` of the program directory (a relative path such as
// "icons/day.svg") as an icon; a null icon when there is no such file.
QIcon ProgramIcon(const QString& file);
// The program's own icon, built into the executable.
QIcon LiftwiseIcon();

// Plays the wave file `fileName` of the program directory without waiting for
// it. A missing file or sound device plays nothing and reports nothing.
void PlayWave(const QString& fileName);

// Completes the text typed into an editable combo box with the first list entry
// that starts with it (case counts) and selects the completed tail, so typing
// on replaces it. Without a match the box stays as typed.
void AutoCompleteCombo(QComboBox* box);

// The fading background: horizontal bands from intensity 240 at the top of the
// screen to black at the bottom, in the colour parts switched on.
struct GradientBand
{
    int y;      // top of the band
    int height; // the step between bands
    QColor colour;
};
// The bands for a screen `screenHeight` pixels high, top to bottom.
QList<GradientBand> GradientBands(int screenHeight, bool red, bool green, bool blue);
// Paints the bands over `area` (each band's box reaches 2 pixels above and 3
// below its step, so neighbours overlap and no seam shows).
void PaintGradient(QPainter& painter, const QRect& area, int screenHeight, bool red, bool green,
                   bool blue);
// The same for a window's paint event, with the height of the window's screen.
void PaintGradient(QPainter& painter, QWidget* window, bool red, bool green, bool blue);
