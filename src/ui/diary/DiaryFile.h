#pragma once

#include <QString>

// The diary file of a trainee: the trainee's name followed by ".rtf", in the
// program directory. Characters that cannot stand in a file name or would lead
// out of the folder are replaced by '_': / \ : * ? " < > |, control characters
// (and a lone surrogate, which no file system can spell), and a dot at the start
// of the name. So "../x" gives "_._x.rtf" and ".hidden" gives "_hidden.rtf". The
// empty name gives "_.rtf", never the hidden ".rtf".
QString DiaryFileName(const QString& trainee);

// The full path of the trainee's diary file in the program directory.
QString DiaryFilePath(const QString& trainee);
