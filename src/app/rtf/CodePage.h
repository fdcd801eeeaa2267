#pragma once

#include <QByteArray>
#include <QString>

// The Windows code pages of RTF: \ansicpg and the character sets of fonts.
namespace Rtf {

// The code page of an RTF font character set (\fcharsetN): ANSI (0) is
// Windows-1252 whatever the document's \ansicpg; 0 for "the document's own"
// (default, symbol and sets without a page of their own).
int codePageOfCharset(int charset);

// `bytes` decoded in code page `codePage` (1252 when the system knows no
// such code page). Bytes that stand for no character give U+FFFD.
QString decode(const QByteArray& bytes, int codePage);

// The byte of code page 1252 that stands for `c`, or -1 when there is none.
int windows1252Byte(char16_t c);

} // namespace Rtf
