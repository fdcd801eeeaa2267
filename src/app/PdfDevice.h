#pragma once

#include <QPageLayout>
#include <QPaintDevice>
#include <QString>
#include <memory>

class QPainter;
class QPointF;
class QRectF;

// A PDF file written directly, for pages of text, solid fills, lines and
// rectangles (the reports). Each line of text is one text run (one TJ
// operator) whose glyphs are shaped once per font and text and kept; each
// font is embedded once, as a subset of the glyphs used, with the table that
// maps the glyphs back to their characters, so the text stays selectable and
// searchable; each page is compressed. The pages look as the printer's own
// PDF engine draws them: the same glyphs at the same positions, the same
// fills and strokes.
//
// What the device cannot write (a picture, a gradient, a dashed pen, a
// clip, a transparency, a rotation) makes it unsupported(); whoever paints
// on it then paints the pages on a printer instead.
class PdfDevice : public QPaintDevice
{
public:
    // A file `fileName` of pages laid out as `layout`, painted in pixels of
    // `resolution` dots per inch from the top left of the layout's paint
    // rectangle, as on a printer of that resolution.
    PdfDevice(const QString& fileName, const QPageLayout& layout, int resolution,
              const QString& title, const QString& creator);
    ~PdfDevice() override;

    QPaintEngine* paintEngine() const override;

    // Ends the page painted and starts the next one.
    bool newPage();
    // Whether everything painted so far could be written.
    bool supported() const;
    // Writes the fonts and the file's tables and closes it; false when the
    // file could not be written (errorString() says why).
    bool finish();
    QString errorString() const;

    class Engine;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    friend void DrawTextRun(QPainter& painter, const QPointF& origin, const QString& text);
    friend void DrawTextBox(QPainter& painter, const QRectF& rect, int flags, const QString& text);
    std::unique_ptr<Engine> m_engine;
};

// Draws one line of `text` with its baseline starting at `origin`, in the
// painter's font and pen colour: painter.drawText(origin, text), but on a
// PdfDevice the text is shaped once per font and text for the whole file.
void DrawTextRun(QPainter& painter, const QPointF& origin, const QString& text);
// Draws `text` in `rect` as painter.drawText(rect, flags, text) does; on a
// PdfDevice a text placed before in a rectangle of the same size (a heading,
// a page's header) is placed again without being laid out.
void DrawTextBox(QPainter& painter, const QRectF& rect, int flags, const QString& text);
