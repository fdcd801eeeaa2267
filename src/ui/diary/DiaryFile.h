#pragma once

#include <QString>

// The diary file of a trainee: the trainee's name followed by ".rtf", in the
// program directory. Distinct names give distinct files, and no name leads out
// of the folder:
// - a character that cannot stand in a file name or would lead out of the
//   folder is written as '%' and its UTF-16 code unit in four hex digits:
//   / \ : * ? " < > |, control characters, a lone surrogate (which no file
//   system can spell), a dot at the start of the name, and '%' itself, so that
//   an escape never meets typed text. "../x" gives "%002E.%002Fx.rtf", ".Sam"
//   "%002ESam.rtf", "a/b" "a%002Fb.rtf" and "a_b" stays "a_b.rtf";
// - the empty name gives "%.rtf", which no other name gives;
// - a name whose file name would pass 255 bytes in UTF-8 keeps the start of
//   its escaped form and ends in "%~" and a hash of the whole name.
// A name made only of ordinary characters keeps its plain file name: "Bob"
// gives "Bob.rtf".
QString DiaryFileName(const QString& trainee);

// The full path of the trainee's diary file in the program directory.
QString DiaryFilePath(const QString& trainee);

// True when something stands at the path of the trainee's diary file.
bool DiaryFileExists(const QString& trainee);

// Deletes the trainee's diary file. Answers false, with the reason in `error`
// when given, when the file could not be deleted.
bool RemoveDiaryFile(const QString& trainee, QString* error = nullptr);
