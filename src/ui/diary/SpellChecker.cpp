/*
 * Checks spelling for the diary through Hunspell and walks a document word by word for the
 * spelling dialog. SpellChecker opens the first dictionary found for the wanted languages, loads
 * the personal word list into it, and converts words to and from the dictionary's byte encoding;
 * with no dictionary it passes every word. SpellCheckSession keeps a document position that only
 * moves forward past each word it reports or replaces, so change and changeAll act on the word
 * next() found last.
 */
#include "ui/diary/SpellChecker.h"

#include "app/DataFolder.h"
#include "app/ProgramDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>

#include <hunspell.hxx>

namespace {

QStringList systemDictionaryFolders()
{
    // Searched in this order for each language in turn.
    return {QStringLiteral("/usr/share/hunspell"), QStringLiteral("/usr/local/share/hunspell"),
            QStringLiteral("/usr/share/myspell"), QStringLiteral("/usr/share/myspell/dicts")};
}

// A word worth checking: letters, with no digits.
bool isCheckable(const QString& word)
{
    // Example: "Liftwise" passes, "2nd" fails on its digit, and "--" fails for want of a letter,
    // which drops the numbers and punctuation the word finder also reports as items.
    bool letter = false;
    for (const QChar c : word) {
        if (c.isDigit())
            return false;
        letter = letter || c.isLetter();
    }
    return letter;
}

} // namespace

SpellChecker::SpellChecker(const QString& language, const QStringList& dictionaryFolders,
                           const QString& personalFile)
    : m_personalFile(personalFile.isEmpty() ? defaultPersonalFile() : personalFile)
{
    // With no language given, the system locale's name is tried before "en_US".
    QStringList languages;
    if (!language.isEmpty())
        languages << language;
    else
        languages << QLocale::system().name() << QStringLiteral("en_US");
    const QStringList folders =
        dictionaryFolders.isEmpty() ? systemDictionaryFolders() : dictionaryFolders;
    // The first folder holding both the .aff and the .dic of a language wins and ends the search;
    // a later language is tried only when no folder had the earlier one.
    for (const QString& name : languages) {
        for (const QString& folder : folders) {
            const QString aff = QDir(folder).filePath(name + QStringLiteral(".aff"));
            const QString dic = QDir(folder).filePath(name + QStringLiteral(".dic"));
            if (!QFileInfo::exists(aff) || !QFileInfo::exists(dic))
                continue;
            m_hunspell = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(),
                                                    QFile::encodeName(dic).constData());
            // Only a dictionary declaring UTF-8 gets UTF-8 words; encode and decode treat any
            // other encoding as Latin-1.
            m_utf8 = QString::fromStdString(m_hunspell->get_dict_encoding())
                         .compare(QStringLiteral("UTF-8"), Qt::CaseInsensitive) == 0;
            break;
        }
        if (m_hunspell)
            break;
    }
    // Without a dictionary the personal list is not read, and isCorrect answers true for
    // everything.
    if (!m_hunspell)
        return;
    QFile words(m_personalFile);
    if (words.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (const QByteArray& line : words.readAll().split('\n')) {
            // The list is read as UTF-8, one word a line; trimming drops the CR of a CR LF line,
            // and blank lines are skipped. A missing file leaves the dictionary as it is.
            const QString word = QString::fromUtf8(line).trimmed();
            if (!word.isEmpty())
                m_hunspell->add(encode(word).toStdString());
        }
    }
}

SpellChecker::~SpellChecker() = default;

QString SpellChecker::defaultPersonalFile()
{
    return ProgramDirectory::dataFile(QStringLiteral("diary-words.txt"));
}

QByteArray SpellChecker::encode(const QString& word) const
{
    return m_utf8 ? word.toUtf8() : word.toLatin1();
}

QString SpellChecker::decode(const std::string& word) const
{
    const QByteArray bytes = QByteArray::fromStdString(word);
    return m_utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}

bool SpellChecker::isCorrect(const QString& word) const
{
    if (!m_hunspell)
        return true;
    QString plain = word;
    // U+2019, the typographic apostrophe, becomes the plain one, so a word typed with either is
    // looked up the same way.
    plain.replace(QChar(0x2019), QLatin1Char('\''));
    return m_hunspell->spell(encode(plain).toStdString());
}

QStringList SpellChecker::suggestions(const QString& word) const
{
    QStringList result;
    if (!m_hunspell)
        return result;
    for (const std::string& s : m_hunspell->suggest(encode(word).toStdString()))
        result << decode(s);
    return result;
}

bool SpellChecker::addToPersonal(const QString& word)
{
    // The word goes into the open dictionary first, so it passes for the rest of this run even
    // when the file cannot be written.
    if (m_hunspell)
        m_hunspell->add(encode(word).toStdString());
    QFile file(m_personalFile);
    // Append mode makes the file when it is missing; the word is written as UTF-8, as the
    // constructor reads it.
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return false;
    const bool written = file.write(word.toUtf8() + '\n') > 0;
    file.close();
    DataFolder::keepPrivate(m_personalFile);
    return written;
}

SpellCheckSession::SpellCheckSession(QTextDocument* document, SpellChecker& checker)
    : m_document(document), m_checker(checker)
{
}

QTextCursor SpellCheckSession::next()
{
    m_current = QTextCursor();
    // Starts in the block holding m_position; offset skips that block's words before it, and later
    // blocks start at offset 0.
    for (QTextBlock block = m_document->findBlock(m_position); block.isValid();
         block = block.next()) {
        const QString text = block.text();
        const int offset = std::max(0, m_position - block.position());
        QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
        qsizetype start = 0;
        for (qsizetype boundary = finder.toNextBoundary(); boundary >= 0;
             boundary = finder.toNextBoundary()) {
            if ((finder.boundaryReasons() & QTextBoundaryFinder::EndOfItem) && start >= offset) {
                const QString word = text.mid(start, boundary - start);
                if (isCheckable(word) && !m_ignored.contains(word) && !m_checker.isCorrect(word)) {
                    m_current = QTextCursor(m_document);
                    m_current.setPosition(block.position() + int(start));
                    m_current.setPosition(block.position() + int(boundary),
                                          QTextCursor::KeepAnchor);
                    // The next call resumes just after this word, so a word left alone is not
                    // found again.
                    m_position = block.position() + int(boundary);
                    return m_current;
                }
            }
            start = boundary;
        }
        // Block length counts the block separator, so this lands on the next block's first
        // position.
        m_position = block.position() + block.length();
    }
    // Parked past the text, so further calls answer a null cursor straight away.
    m_position = m_document->characterCount();
    return m_current;
}

bool SpellCheckSession::change(const QString& replacement)
{
    if (m_current.isNull() || replacement.isEmpty())
        return false;
    // The word's own formatting: that of its first character.
    QTextCursor first(m_document);
    // A cursor's charFormat is that of the character before it, so one past the selection start
    // gives the word's first character.
    first.setPosition(m_current.selectionStart() + 1);
    const QTextCharFormat format = first.charFormat();
    const int start = m_current.selectionStart();
    m_current.insertText(replacement, format);
    // Resume right after the replacement, whose length may differ from the old word's.
    m_position = start + int(replacement.size());
    return true;
}

int SpellCheckSession::changeAll(const QString& replacement)
{
    if (m_current.isNull() || replacement.isEmpty())
        return 0;
    const QString word = this->word();
    QTextCursor edit(m_document);
    // One edit block around every replacement makes the whole change-all a single undo step.
    edit.beginEditBlock();
    int count = change(replacement) ? 1 : 0;
    // Searching from just after the first replacement finds only later copies of the word, whole
    // and with the same case.
    QTextCursor found = m_document->find(
        word, m_position, QTextDocument::FindCaseSensitively | QTextDocument::FindWholeWords);
    while (!found.isNull()) {
        QTextCursor first(m_document);
        first.setPosition(found.selectionStart() + 1);
        const QTextCharFormat format = first.charFormat();
        found.insertText(replacement, format);
        ++count;
        found =
            m_document->find(word, found.position(),
                             QTextDocument::FindCaseSensitively | QTextDocument::FindWholeWords);
    }
    edit.endEditBlock();
    return count;
}
