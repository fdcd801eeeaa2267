#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextCursor>

#include <memory>

class Hunspell;
class QTextDocument;

// The diary's spelling checker: a Hunspell dictionary of the system and the
// user's personal word list, a text file of one word a line in the data folder.
class SpellChecker
{
public:
    // Opens the dictionary of `language` (such as "en_US"; empty for the
    // system's language, falling back to American English) found in
    // `dictionaryFolders` (empty for the usual system folders), and the
    // personal word list at `personalFile` (empty: the data folder's).
    explicit SpellChecker(const QString& language = {}, const QStringList& dictionaryFolders = {},
                          const QString& personalFile = {});
    ~SpellChecker();

    // False when no dictionary was found: then every word passes.
    bool available() const { return m_hunspell != nullptr; }
    QString personalFile() const { return m_personalFile; }

    bool isCorrect(const QString& word) const;
    QStringList suggestions(const QString& word) const;
    // Adds `word` to the personal word list (kept for later checks). Answers
    // false when the list cannot be written.
    bool addToPersonal(const QString& word);

    // The name of the personal word list in the data folder.
    static QString defaultPersonalFile();

private:
    QByteArray encode(const QString& word) const;
    QString decode(const std::string& word) const;

    std::unique_ptr<Hunspell> m_hunspell;
    bool m_utf8 = true;
    QString m_personalFile;
};

// One pass of the spelling check over a document, correcting in place: a
// correction replaces only the word, in the formatting of its first
// character, so the diary's formatting survives.
class SpellCheckSession
{
public:
    SpellCheckSession(QTextDocument* document, SpellChecker& checker);

    // Finds the next word not in the dictionary nor ignored, after the last
    // one found; answers a cursor selecting it, or a null cursor at the end.
    QTextCursor next();
    QTextCursor current() const { return m_current; }
    QString word() const { return m_current.selectedText(); }

    // Replaces the current word. An empty replacement changes nothing.
    bool change(const QString& replacement);
    // Replaces the current word and every later one spelled the same.
    int changeAll(const QString& replacement);
    void ignore() {}
    void ignoreAll() { m_ignored.insert(word()); }
    bool addToPersonal() { return m_checker.addToPersonal(word()); }

private:
    QTextDocument* m_document;
    SpellChecker& m_checker;
    QTextCursor m_current;
    int m_position = 0;
    QSet<QString> m_ignored;
};
