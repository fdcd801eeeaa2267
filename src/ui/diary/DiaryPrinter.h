#pragma once

#include <QString>

#include <memory>

class QPrinter;
class QTextDocument;

// The printer of the diary, before its print dialog: the system's default
// printer, or a PDF file where there is none (Printer::outputFile() when a
// test or script set one).
std::unique_ptr<QPrinter> MakeDiaryPrinter();

// Prints the whole of `document` on `printer` with these margins in twips,
// page after page as the text needs, each page with the same margins. A page
// on which nothing fits ends the print. Answers the number of pages.
int PrintDocument(const QTextDocument* document, QPrinter& printer, int left, int top, int right,
                  int bottom);
