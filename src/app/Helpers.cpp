/*
 * Gathers the small routines many windows call: SQL text quoting, message text, the registered
 * main window and centring over it, chooser lists, icons and sounds from the program directory,
 * combo completion and the banded background. The main window is kept in a static QPointer set by
 * RegisterMainWindow, so MainWindow() returns nullptr once that window is destroyed. Icon and
 * sound files that are absent are skipped without a report.
 */
#include "app/Helpers.h"

#include "app/ProgramDirectory.h"
#include "app/Sound.h"

#include <QComboBox>
#include <QFileInfo>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

namespace {
QPointer<QWidget>& MainWindowSlot()
{
    static QPointer<QWidget> window;
    return window;
}
} // namespace

QString QuoteSqlText(const QString& text)
{
    // Empty text becomes the bare word Null, without apostrophes.
    if (text.isEmpty())
        return QStringLiteral("Null");
    QString quoted = text;
    // Doubling each apostrophe keeps the whole text inside one literal: it's becomes 'it''s'.
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString TooLongText(const QString& box, int size)
{
    return QStringLiteral("The ") + box + QStringLiteral(" box takes at most ") +
           QString::number(size) + QStringLiteral(" characters.");
}

void RegisterMainWindow(QWidget* window)
{
    MainWindowSlot() = window;
}

QWidget* MainWindow()
{
    return MainWindowSlot().data();
}

void CentreOverMainWindow(QWidget* window)
{
    const QWidget* main = MainWindow();
    // Nothing moves without a main window, without a window, or when asked to centre the main
    // window over itself.
    if (!window || !main || window == main)
        return;
    // A window never sized yet takes its natural size when shown; centre for that size.
    const QSize size = window->testAttribute(Qt::WA_Resized)
                           ? window->frameGeometry().size()
                           : window->sizeHint().expandedTo(window->minimumSize());
    const QRect over = main->frameGeometry();
    // Integer division: a window 300 wide over a main window 801 wide at x 100 goes to 100 + 501 /
    // 2 = 350; a wider window gets a negative offset.
    window->move(over.left() + (over.width() - size.width()) / 2,
                 over.top() + (over.height() - size.height()) / 2);
}

void MakeChoiceList(QTabWidget* strip, QListWidget* list,
                    const std::function<void(const QString&)>& choose)
{
    // The strip of a one-tab chooser has nothing to choose, so it is kept out of the Tab order.
    strip->tabBar()->setFocusPolicy(Qt::NoFocus);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list is the connection's context, so the handler goes when the list does; only the first
    // selected index is passed on, and a cleared selection is ignored.
    QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, list,
                     [choose](const QItemSelection& selected) {
                         if (!selected.indexes().isEmpty())
                             choose(selected.indexes().first().data().toString());
                     });
    // In single selection, making row 0 current also selects it, so `choose` hears of the first
    // item at once.
    if (list->count() > 0)
        list->setCurrentRow(0);
    list->setFocus();
}

QIcon ProgramIcon(const QString& file)
{
    const QString path = ProgramDirectory::file(file);
    // A missing file gives a null icon rather than an icon that would paint nothing.
    return QFileInfo(path).isFile() ? QIcon(path) : QIcon();
}

QIcon LiftwiseIcon()
{
    return QIcon(QStringLiteral(":/icons/liftwise.svg"));
}

void PlayWave(const QString& fileName)
{
    const QString path = ProgramDirectory::file(fileName);
    if (!QFileInfo(path).isFile())
        return;
    // Playback is handed to the shared player, which does not block this call.
    SoundPlayer::current().play(path);
}

void AutoCompleteCombo(QComboBox* box)
{
    // Completing changes the box's text, which may bring the caller's handler
    // (and so this function) back while it runs.
    static bool busy = false;
    // Setting the current index below changes the text, which may call this function again before
    // the selection is set; busy makes that inner call return at once.
    if (!box || busy)
        return;
    const QString typed = box->currentText();
    const qsizetype n = typed.size();
    // Empty text completes nothing, since every entry would start with it.
    if (n == 0)
        return;
    for (int i = 0; i < box->count(); ++i) {
        const QString entry = box->itemText(i);
        // Entries are tried in list order, so the first match wins: typing Be in the list Bench,
        // Bent-over row picks Bench.
        if (!entry.startsWith(typed, Qt::CaseSensitive))
            continue;
        busy = true;
        box->setFocus();
        box->setCurrentIndex(i); // also writes the entry into the line edit
        if (QLineEdit* edit = box->lineEdit())
            edit->setSelection(int(n), int(entry.size() - n));
        busy = false;
        return;
    }
}

QList<GradientBand> GradientBands(int screenHeight, bool red, bool green, bool blue)
{
    QList<GradientBand> bands;
    const int h = screenHeight;
    if (h <= 0)
        return bands;
    // About 64 bands fill the screen height; std::nearbyint rounds halves to even.
    const int step = std::max(1, int(std::nearbyint(h / 64.0 + 0.5)));
    // y runs up to h inclusive: with h 1080 and step 17 bands start at 0, 17, …, 1071, 64 bands in
    // all.
    for (int y = 0; y <= h; y += step) {
        // Intensity falls by 245 over the height from 240, so the lower bands would go negative
        // and are clamped to black: at y 1071 of 1080, 240 − 242.96 rounds to −3, giving 0.
        const int e = std::max(0, int(std::nearbyint(240.0 - double(y) * 245.0 / h)));
        bands.append({y, step, QColor(red ? e : 0, green ? e : 0, blue ? e : 0)});
    }
    return bands;
}

void PaintGradient(QPainter& painter, const QRect& area, int screenHeight, bool red, bool green,
                   bool blue)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    for (const GradientBand& band : GradientBands(screenHeight, red, green, blue)) {
        // Each box reaches 2 pixels past the area on both sides and overlaps its neighbours above
        // and below, so rounding leaves no uncovered line.
        const QRect box(QPoint(area.left() - 2, area.top() + band.y - 2),
                        QPoint(area.right() + 2, area.top() + band.y + band.height + 3));
        painter.fillRect(box, band.colour);
    }
    painter.restore();
}

void PaintGradient(QPainter& painter, QWidget* window, bool red, bool green, bool blue)
{
    const QScreen* screen = window->screen();
    // Without a screen the window's own size stands in for the screen's.
    const int screenHeight = screen ? screen->geometry().height() : window->height();
    const int screenWidth = screen ? screen->geometry().width() : window->width();
    // The area is as wide as the screen or the window, whichever is wider, and as tall as the
    // window; the bands keep the screen's spacing whatever the window's height.
    PaintGradient(painter, QRect(0, 0, std::max(screenWidth, window->width()), window->height()),
                  screenHeight, red, green, blue);
}
