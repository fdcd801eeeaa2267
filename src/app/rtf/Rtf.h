#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QTextDocument;

// Rich Text Format for QTextDocument, read and written by our own code (Qt
// reads and writes no RTF). The diaries are kept in it.
//
// What is carried both ways: fonts, sizes, colours (text and background),
// bold, italic, underline, strike-through, superscript and subscript,
// paragraph alignment, indents and spacing, paragraphs, line breaks, tabs,
// bulleted and numbered lists, and all of Unicode.
//
// The reader takes what common word processors write: code pages (\ansicpg,
// \fcharset, \'hh, double-byte ones too), Unicode (\uN with \ucN), lists in
// both the list-table and the older \pn form, fields by their result. Unknown
// destinations, pictures, objects, headers, footers, footnotes and hidden text
// are skipped; the text around them is kept. Input that does not start with
// "{\rtf" is read as plain text, one paragraph a line.
//
// The reader is hardened: it never recurses, nests groups only so deep, bounds
// every number, refuses input past a size limit, and ends cleanly on
// truncated or malformed input.
namespace Rtf {

// Input larger than this is refused.
constexpr qsizetype MaxInputBytes = 32 * 1024 * 1024;
// A document with more paragraphs or characters than this is refused.
constexpr qsizetype MaxParagraphs = 500000;
constexpr qsizetype MaxCharacters = 16 * 1024 * 1024;
// Groups nested deeper than this keep the formatting of this depth.
constexpr int MaxGroupDepth = 256;

// True when `data` is RTF rather than plain text (it starts with "{\rtf",
// after blanks or a byte-order mark).
bool isRtf(const QByteArray& data);

// Replaces the content of `document` with `data` read as RTF, or as plain text
// when it is not RTF. Answers false, with the reason in `error` when given and
// the document emptied, when the input is refused (too large, or binary data
// that is not text).
// `progress`, when given, hears now and then how many bytes of `data` are read.
using Progress = std::function<void(qsizetype done, qsizetype total)>;
bool read(const QByteArray& data, QTextDocument* document, QString* error = nullptr,
          const Progress& progress = {});
bool readFile(const QString& path, QTextDocument* document, QString* error = nullptr);

// The document as RTF (ANSI code page 1252, anything else as \uN).
QByteArray write(const QTextDocument* document);
// Writes the document to `path` in one step (the old file stays whole when
// writing fails). Answers false, with the reason in `error`, on failure.
bool writeFile(const QString& path, const QTextDocument* document, QString* error = nullptr);

} // namespace Rtf
