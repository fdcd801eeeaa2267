#pragma once

#include <QString>

// Where files the user takes away or brings in (reports saved as PDF, the
// log's CSV export and import) are offered: the folder the user last chose
// for one (the DocumentFolder setting), else the documents folder, else home.
// Never the hidden data folder.
namespace DocumentFolder {
// The folder offered now.
QString path();
// `name` in the folder offered now.
QString file(const QString& name);
// Remembers the folder of a file the user chose; quietly, since a store that
// cannot be written only costs the offer next time.
void remember(const QString& chosenFile);
} // namespace DocumentFolder
