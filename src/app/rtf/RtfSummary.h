#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QTextDocument;

// What a reader of a diary sees in a document: its text, its runs of equal
// formatting and its paragraphs. The command-line reader prints it as JSON;
// the tests compare documents by it.
namespace Rtf {

struct Run
{
    QString text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    QString font;
    double sizePt = 0;
    QString colour; // "#rrggbb", or empty for the automatic colour

    bool operator==(const Run&) const = default;
};

struct Paragraph
{
    QString text;
    QString align; // "left", "center", "right" or "justify"

    bool operator==(const Paragraph&) const = default;
};

struct Summary
{
    QString text; // "\n" between paragraphs and for line breaks
    QList<Run> runs;
    QList<Paragraph> paragraphs;
};

// Runs are the document's fragments with neighbours of the same paragraph and
// the same attributes joined; line breaks read "\n".
Summary summarize(const QTextDocument* document);

// {"text": ..., "runs": [{"text", "bold", "italic", "underline", "strike",
// "font", "size_pt", "color"}...], "paragraphs": [{"text", "align"}...]}
QByteArray toJson(const Summary& summary);

} // namespace Rtf
