/*
 * Implements the diary tab: a rich-text editor sized to the printed line width, a font name and
 * size row, toolbar and menu wiring, and the file and print commands. Three pieces of state work
 * together. m_loading silences the contentsChanged handler during changes the program makes
 * itself. m_changed records unsaved edits and drives DiarySaveCheck. m_fileName names the file
 * that saves go to. New, Open and DropDiary first pass through DiarySaveCheck, which may save, and
 * stop when it answers false. selectionChanged copies the format at the caret or selection back
 * into the toggle buttons and font boxes after each cursor move. EditClipboard applies cut, copy
 * and paste to whichever supported widget has focus.
 */
#include "ui/diary/DiaryView.h"

#include "app/Clock.h"
#include "app/DataFolder.h"
#include "app/Helpers.h"
#include "app/PrintSink.h"
#include "app/Printer.h"
#include "app/ProgramDirectory.h"
#include "app/Prompt.h"
#include "app/rtf/Rtf.h"
#include "ui/diary/DiaryFile.h"
#include "ui/diary/DiaryFormat.h"
#include "ui/diary/DiaryPrinter.h"
#include "ui/diary/frmSpellCheck.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressDialog>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextList>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString kSaveQuestion = QStringLiteral("Do you want to save the changes to the diary?");
const QString kSaveTitle = QStringLiteral("Workout diary");
const QString kBeSureToSave = QStringLiteral("Be sure to save changes.");
constexpr int kOneInch = 1440;

} // namespace

DiaryEditor::DiaryEditor(QWidget* parent) : QTextEdit(parent)
{
    setObjectName(QStringLiteral("rtfData"));
    setAccessibleName(QStringLiteral("Diary"));
    setAcceptRichText(false); // pasted text comes as plain text
    setTabChangesFocus(false);
}

void DiaryEditor::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class runs first, so the caret is already placed. A left click that made no
    // selection then selects forward to the end of the word.
    QTextEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection())
        return;
    SelectRestOfWord(cursor);
    setTextCursor(cursor);
}

DiaryView::DiaryView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pRTF"));
    setAccessibleName(QStringLiteral("Diary"));

    auto* lblFontName = new QLabel(QStringLiteral("Fo&nt:"), this);
    cboFontName = new QComboBox(this);
    cboFontName->setObjectName(QStringLiteral("cboFontName"));
    cboFontName->setEditable(true);
    // Typed names are never added to the list; fontNameChosen applies them directly.
    cboFontName->setInsertPolicy(QComboBox::NoInsert);
    cboFontName->setAccessibleName(QStringLiteral("Font"));
    cboFontName->setMinimumContentsLength(18);
    // The box completes what is typed through AutoCompleteCombo alone: the
    // combo box's own completer, working at the same time, garbled the text.
    cboFontName->setCompleter(nullptr);
    lblFontName->setBuddy(cboFontName);
    auto* lblFontSize = new QLabel(QStringLiteral("Si&ze:"), this);
    cboFontSize = new QComboBox(this);
    cboFontSize->setObjectName(QStringLiteral("cboFontSize"));
    cboFontSize->setAccessibleName(QStringLiteral("Font size"));
    lblFontSize->setBuddy(cboFontSize);

    rtfData = new DiaryEditor(this);
    // Arial 10 is also what SetUpDiary applies, and a loaded document takes this default font.
    rtfData->document()->setDefaultFont(QFont(QStringLiteral("Arial"), 10));

    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(lblFontName);
    fontRow->addWidget(cboFontName);
    fontRow->addSpacing(12);
    fontRow->addWidget(lblFontSize);
    fontRow->addWidget(cboFontSize);
    fontRow->addStretch();
    auto* page = new QHBoxLayout;
    page->addStretch();
    page->addWidget(rtfData);
    page->addStretch();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 4, 8, 8);
    column->addLayout(fontRow);
    column->addLayout(page, 1);

    // The connection belongs to the current document, so it must be made again whenever the
    // document is replaced, as loadFile does.
    watchDocument();
    connect(rtfData, &QTextEdit::selectionChanged, this, [this] { selectionChanged(); });
    connect(rtfData, &QTextEdit::cursorPositionChanged, this, [this] { selectionChanged(); });
    connect(cboFontName->lineEdit(), &QLineEdit::textEdited, this,
            [this] { AutoCompleteCombo(cboFontName); });
    connect(cboFontName, &QComboBox::activated, this, [this] { fontNameChosen(); });
    // Enter applies the name typed (completed or not: a font the list lacks
    // is still a font the diary can name).
    connect(cboFontName->lineEdit(), &QLineEdit::returnPressed, this, [this] { fontNameChosen(); });
    connect(cboFontSize, &QComboBox::activated, this, [this] { fontSizeChosen(); });
}

void DiaryView::fillToolbar(QToolBar* toolbar)
{
    // button() looks actions up on tlbMain, so fillToolbar must run before any toggle or
    // selectionChanged uses them.
    tlbMain = toolbar;
    struct Button
    {
        const char* key;
        const char* caption;
        const char* tip;
    };
    const QList<Button> buttons = {
        {"New", "New", "Create a new file"},
        {"Open", "Open", "Open an existing file"},
        {"Save", "Save", "Save the current file"},
        {nullptr, nullptr, nullptr},
        {"Cut", "Cut", "Cut selected text"},
        {"Copy", "Copy", "Copy selected text"},
        {"Paste", "Paste", "Paste from clipboard"},
        {nullptr, nullptr, nullptr},
        {"Bold", "B", "Bold"},
        {"Italics", "I", "Italic"},
        {"Underline", "U", "Underline"},
        {nullptr, nullptr, nullptr},
        {"LeftAlign", "Left", "Align left"},
        {"Center", "Center", "Center text"},
        {"RightAlign", "Right", "Align right"},
        {nullptr, nullptr, nullptr},
        {"Spelling", "Spelling", "Check spelling"},
    };
    for (const Button& b : buttons) {
        // An entry with a null key stands for a separator.
        if (!b.key) {
            tlbMain->addSeparator();
            continue;
        }
        const QString key = QString::fromLatin1(b.key);
        QAction* action = tlbMain->addAction(QString::fromLatin1(b.caption));
        // button() finds the action again through this object name, "tlb" followed by the key.
        action->setObjectName(QStringLiteral("tlb") + key);
        action->setData(key);
        action->setToolTip(QString::fromLatin1(b.tip));
        action->setStatusTip(QString::fromLatin1(b.tip));
        if (key == QLatin1String("Bold") || key == QLatin1String("Italics") ||
            key == QLatin1String("Underline")) {
            action->setCheckable(true);
            QFont font = action->font();
            font.setBold(key == QLatin1String("Bold"));
            font.setItalic(key == QLatin1String("Italics"));
            font.setUnderline(key == QLatin1String("Underline"));
            action->setFont(font);
        }
        // The key is captured by value, so each action sends its own key to toolbarButton.
        connect(action, &QAction::triggered, this, [this, key] { toolbarButton(key); });
    }
}

void DiaryView::setMenuItems(const MenuItems& items)
{
    m_menu = items;
    // Missing menu items are skipped here, and SetDiaryAlignment checks each one as well.
    for (QAction* item : {items.alignLeft, items.alignCenter, items.alignRight}) {
        if (item)
            item->setCheckable(true);
    }
}

QAction* DiaryView::button(const QString& key) const
{
    return tlbMain->findChild<QAction*>(QStringLiteral("tlb") + key);
}

void DiaryView::toolbarButton(const QString& key)
{
    // The keys match the Button table in fillToolbar; an unknown key does nothing.
    if (key == QLatin1String("New"))
        NewDiary(true);
    else if (key == QLatin1String("Open"))
        OpenDiary(true);
    else if (key == QLatin1String("Save"))
        SaveDiary();
    else if (key == QLatin1String("Cut"))
        CutText();
    else if (key == QLatin1String("Copy"))
        CopyText();
    else if (key == QLatin1String("Paste"))
        PasteText();
    else if (key == QLatin1String("Bold"))
        ToggleBold();
    else if (key == QLatin1String("Italics"))
        ToggleItalic();
    else if (key == QLatin1String("Underline"))
        ToggleUnderline();
    else if (key == QLatin1String("LeftAlign"))
        SetDiaryAlignment(Qt::AlignLeft);
    else if (key == QLatin1String("Center"))
        SetDiaryAlignment(Qt::AlignHCenter);
    else if (key == QLatin1String("RightAlign"))
        SetDiaryAlignment(Qt::AlignRight);
    else if (key == QLatin1String("Spelling"))
        CheckSpelling();
}

void DiaryView::markChanged()
{
    // The save reminder goes to the status bar only on the first change, not on every keystroke.
    const bool wasChanged = m_changed;
    m_changed = true;
    if (!wasChanged)
        SetStatusText(QStringLiteral("same"), kBeSureToSave);
}

void DiaryView::EnterView()
{
    // SetUpDiary runs only on the first entry. Later entries only sync the font boxes to the
    // document's default font.
    if (!m_prepared)
        SetUpDiary();
    SyncDiaryFontBoxes();
}

void DiaryView::SetUpDiary()
{
    m_prepared = true;
    // Preparing the editor changes nothing of the diary.
    const bool wasLoading = m_loading;
    m_loading = true;
    LoadFonts();
    SetDiaryAlignment(Qt::AlignLeft);
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("Arial")});
    format.setFontPointSize(10);
    // This merges into the current format only, so it affects what is typed next, not existing
    // text.
    rtfData->mergeCurrentCharFormat(format);
    m_loading = wasLoading;
    // One-inch margins on both sides set the line width. Example: an 8.5-inch page is 12240 twips;
    // less 2880 for the margins, 9360 remain.
    SetDiaryPrintWidth(kOneInch, kOneInch);
}

void DiaryView::LoadFonts()
{
    cboFontName->clear();
    QStringList families = QFontDatabase::families();
    families.removeDuplicates();
    families.sort(Qt::CaseInsensitive);
    cboFontName->addItems(families);
    const int arial = cboFontName->findText(QStringLiteral("Arial"));
    if (arial >= 0)
        cboFontName->setCurrentIndex(arial);
    cboFontSize->clear();
    for (int size : DiaryFontSizes())
        cboFontSize->addItem(QString::number(size));
    // 10 is one of DiaryFontSizes, so the size box starts on it.
    cboFontSize->setCurrentIndex(cboFontSize->findText(QStringLiteral("10")));
}

int DiaryView::SetDiaryPrintWidth(int leftMargin, int rightMargin)
{
    const double pageInches = Printer::pageLayout().fullRect(QPageLayout::Inch).width();
    const int width = static_cast<int>(pageInches * kOneInch) - leftMargin - rightMargin;
    // A page no wider than both margins gives no line width. The editor keeps its old width, and
    // the caller gets 0.
    if (width <= 0) {
        ShowInformation(window(), QStringLiteral("There was a problem printing to your printer."));
        return 0;
    }
    setPageWidth(width);
    return width;
}

void DiaryView::setPageWidth(int twips)
{
    const int pixels = TwipsToPixels(twips, logicalDpiX());
    rtfData->setLineWrapMode(QTextEdit::FixedPixelWidth);
    // The wrap width is fixed in pixels, so lines break where they will on paper.
    rtfData->setLineWrapColumnOrWidth(pixels);
    const int frame = 2 * (rtfData->frameWidth() + int(rtfData->document()->documentMargin())) +
                      rtfData->verticalScrollBar()->sizeHint().width();
    // The widget is made wide enough for the line plus both frames, both document margins and a
    // scroll bar, so the scroll bar never narrows the line.
    rtfData->setFixedWidth(pixels + frame);
}

void DiaryView::SyncDiaryFontBoxes()
{
    const QFont base = rtfData->document()->defaultFont();
    const int index = cboFontName->findText(base.family(), Qt::MatchExactly);
    if (index >= 0)
        cboFontName->setCurrentIndex(index);
    else
        cboFontName->setEditText(base.family());
    // The point size is rounded to match the whole numbers in the box. A size not in the list
    // gives index -1, which leaves no size selected.
    cboFontSize->setCurrentIndex(cboFontSize->findText(QString::number(qRound(base.pointSizeF()))));
}

QString DiaryView::proposedFile() const
{
    // The file already opened or saved comes first, then the trainee's own diary file, then the
    // data folder.
    if (!m_fileName.isEmpty())
        return m_fileName;
    if (!m_trainee.isEmpty())
        return DiaryFilePath(m_trainee);
    return ProgramDirectory::dataPath();
}

bool DiaryView::DiarySaveCheck(bool ask)
{
    if (!m_changed)
        return true;
    // Without asking, the answer is Yes, so SaveDiary saves at once.
    Prompt::Answer answer = Prompt::Answer::Yes;
    if (ask)
        answer = Prompt::current().show(
            window(),
            {kSaveQuestion, kSaveTitle, Prompt::Buttons::YesNoCancel, Prompt::Icon::Question});
    // No drops nothing from the editor but lets the caller go on. Cancel, or any other answer,
    // stops it.
    if (answer == Prompt::Answer::No)
        return true;
    if (answer != Prompt::Answer::Yes)
        return false;
    QString path = m_fileName;
    if (path.isEmpty()) {
        // An unnamed diary asks for a file name; cancelling the dialog stops the caller as Cancel
        // does.
        path = Prompt::current().saveFileName(
            window(), QStringLiteral("Save File"), proposedFile(),
            QStringLiteral("Rich Text Format (*.rtf);;Text (*.txt)"));
        if (path.isEmpty())
            return false;
        // A name without an extension gets .rtf.
        if (QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".rtf");
        // The name is kept even if the write below fails, so the next save goes to it without
        // asking.
        m_fileName = path;
    }
    // Rich text, whatever the name ends in.
    if (!Rtf::writeFile(path, rtfData->document()))
        return false;
    DataFolder::keepPrivate(path);
    m_changed = false;
    return true;
}

void DiaryView::DropDiary()
{
    if (!DiarySaveCheck(true))
        return;
    // Clearing changes the contents; m_loading keeps that from marking the diary changed.
    m_loading = true;
    rtfData->clear();
    m_loading = false;
    m_changed = false;
    m_fileName.clear();
}

void DiaryView::NewDiary(bool fromToolbar)
{
    if (DiarySaveCheck(true)) {
        m_loading = true;
        rtfData->clear();
        m_loading = false;
        m_changed = false;
        m_fileName.clear();
        // From the menu, the buttons and font boxes are synced at once. From the toolbar, the
        // status line changes even when the save check refused.
        if (!fromToolbar)
            selectionChanged();
    }
    if (fromToolbar) {
        SetStatusText(QStringLiteral("New diary"), QStringLiteral(" "));
        rtfData->setFocus();
    }
}

void DiaryView::watchDocument()
{
    // Only changes made while m_loading is false count as edits.
    connect(rtfData->document(), &QTextDocument::contentsChanged, this, [this] {
        if (!m_loading)
            markChanged();
    });
}

bool DiaryView::loadFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened, or is larger than Rtf::MaxInputBytes, is refused before
    // anything is read.
    if (!file.open(QIODevice::ReadOnly) || file.size() > Rtf::MaxInputBytes)
        return false;
    const QByteArray bytes = file.readAll();
    // Read once, into a document of its own: a file that cannot be read
    // leaves the diary as it was, one that can takes the editor's document's
    // place whole. A long one shows its progress.
    auto loaded = std::make_unique<QTextDocument>();
    loaded->setDefaultFont(rtfData->document()->defaultFont());
    QProgressDialog progress(QStringLiteral("Opening %1...").arg(QFileInfo(path).fileName()),
                             QString(), 0, 100, window());
    progress.setWindowTitle(AppTitle());
    progress.setWindowModality(Qt::WindowModal);
    // A load that finishes within 500 ms never shows the dialog.
    progress.setMinimumDuration(500);
    progress.setValue(0);
    const bool read = Rtf::read(bytes, loaded.get(), nullptr, [&](qsizetype done, qsizetype total) {
        // qMax keeps a zero total from dividing by zero. Example: 30 of 120 bytes done shows 25.
        progress.setValue(static_cast<int>(done * 100 / qMax<qsizetype>(1, total)));
    });
    progress.reset();
    if (!read)
        return false;
    m_loading = true;
    // QPointer becomes null if the old document is deleted while the new one is swapped in, so the
    // check below cannot touch a deleted object.
    const QPointer<QTextDocument> replaced = rtfData->document();
    // The editor becomes the new document's parent, so the document is deleted with the editor or
    // when a later load replaces it.
    loaded->setParent(rtfData);
    rtfData->setDocument(loaded.release());
    // The old connection went with the old document, so the new one needs its own.
    watchDocument();
    // The editor deletes the document it made itself; one loaded earlier is
    // the view's to delete.
    if (replaced && replaced->parent() == rtfData)
        replaced->deleteLater();
    rtfData->moveCursor(QTextCursor::Start);
    m_loading = false;
    return true;
}

void DiaryView::OpenDiary(bool fromToolbar)
{
    if (!DiarySaveCheck(true))
        return;
    const QString path = Prompt::current().openFileName(
        window(), QStringLiteral("Open File"), proposedFile(),
        QStringLiteral("RTF Files (*.rtf);;Text Files (*.txt);;All Files (*)"));
    // Cancelled, a folder, or an unreadable file: the editor keeps the diary it had.
    if (path.isEmpty() || !QFileInfo(path).isFile() || !loadFile(path))
        return;
    // The path is stored absolute, so later saves go to the same file whatever the working folder
    // is.
    m_fileName = QFileInfo(path).absoluteFilePath();
    if (fromToolbar) {
        SetStatusText(m_fileName, QStringLiteral("Be sure to save changes"));
        rtfData->setFocus();
    } else {
        SetStatusText(QStringLiteral("Make changes and Save."), QString());
    }
}

void DiaryView::SaveDiary()
{
    // Saving never asks first; an unnamed diary still prompts for a file name.
    if (DiarySaveCheck(false))
        SetStatusText(QStringLiteral("same"), QStringLiteral("Saved."));
}

void DiaryView::SaveDiaryAs()
{
    // With the name cleared, a save of changes asks for a new file name.
    m_fileName.clear();
    SaveDiary();
}

void DiaryView::applyFormat(const QTextCharFormat& format)
{
    rtfData->mergeCurrentCharFormat(format);
}

void DiaryView::ToggleBold()
{
    // A mixed selection turns bold on and a wholly bold one turns it off; the button then shows
    // the new state.
    const bool on = ToggledValue(ReadSelectionFormat(rtfData->textCursor()).bold);
    QTextCharFormat format;
    format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    applyFormat(format);
    button(QStringLiteral("Bold"))->setChecked(on);
}

void DiaryView::ToggleList(QTextListFormat::Style style)
{
    QTextCursor cursor = rtfData->textCursor();
    cursor.beginEditBlock();
    QTextList* list = cursor.currentList();
    // The same style again takes the selected paragraphs out of the list. Another style restyles
    // the whole list. With no list, one is created from the selection.
    if (list && list->format().style() == style) {
        // Out of the list, back to a plain paragraph.
        const QTextBlock first = rtfData->document()->findBlock(cursor.selectionStart());
        const QTextBlock last = rtfData->document()->findBlock(cursor.selectionEnd());
        // Walks from the first to the last selected block, taking each out of its list and
        // resetting its indent to 0.
        for (QTextBlock block = first; block.isValid(); block = block.next()) {
            if (QTextList* in = block.textList())
                in->remove(block);
            QTextCursor at(block);
            QTextBlockFormat format = block.blockFormat();
            format.setIndent(0);
            at.setBlockFormat(format);
            if (block == last)
                break;
        }
    } else if (list) {
        QTextListFormat format = list->format();
        format.setStyle(style);
        list->setFormat(format);
    } else {
        QTextListFormat format;
        format.setStyle(style);
        format.setIndent(1);
        cursor.createList(format);
    }
    cursor.endEditBlock();
    rtfData->setFocus();
}

void DiaryView::InsertDateHeading()
{
    QTextCursor cursor = rtfData->textCursor();
    cursor.beginEditBlock();
    cursor.clearSelection();
    // A paragraph with text keeps it, and the heading goes into a new paragraph after it.
    if (!cursor.block().text().isEmpty()) {
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.insertBlock(QTextBlockFormat(), cursor.charFormat());
    }
    QTextCharFormat plain = cursor.charFormat();
    plain.setFontWeight(QFont::Normal);
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    // The date is bold, in the system locale's long format. A new plain paragraph follows, where
    // typing continues.
    cursor.insertText(QLocale().toString(Clock::today(), QLocale::LongFormat), bold);
    cursor.insertBlock(QTextBlockFormat(), plain);
    cursor.setCharFormat(plain);
    cursor.endEditBlock();
    rtfData->setTextCursor(cursor);
    rtfData->setFocus();
}

void DiaryView::ToggleItalic()
{
    const bool on = ToggledValue(ReadSelectionFormat(rtfData->textCursor()).italic);
    QTextCharFormat format;
    format.setFontItalic(on);
    applyFormat(format);
    button(QStringLiteral("Italics"))->setChecked(on);
}

void DiaryView::ToggleUnderline()
{
    const bool on = ToggledValue(ReadSelectionFormat(rtfData->textCursor()).underline);
    QTextCharFormat format;
    format.setFontUnderline(on);
    applyFormat(format);
    button(QStringLiteral("Underline"))->setChecked(on);
}

void DiaryView::SetDiaryAlignment(Qt::Alignment alignment)
{
    // Only the menu items are marked checked here; the toolbar alignment actions are not made
    // checkable.
    rtfData->setAlignment(alignment);
    if (m_menu.alignLeft)
        m_menu.alignLeft->setChecked(alignment == Qt::AlignLeft);
    if (m_menu.alignCenter)
        m_menu.alignCenter->setChecked(alignment == Qt::AlignHCenter);
    if (m_menu.alignRight)
        m_menu.alignRight->setChecked(alignment == Qt::AlignRight);
}

void DiaryView::ChooseFont()
{
    const QTextCharFormat current = rtfData->currentCharFormat();
    QFont font = current.font();
    if (!Prompt::current().chooseFont(window(), font))
        return;
    QTextCharFormat format;
    format.setFontFamilies({font.family()});
    // A font set in pixels has no point size (pointSizeF answers -1), so 10 points are used
    // instead.
    format.setFontPointSize(font.pointSizeF() > 0 ? font.pointSizeF() : 10);
    format.setFontWeight(font.bold() ? QFont::Bold : QFont::Normal);
    format.setFontItalic(font.italic());
    format.setFontUnderline(font.underline());
    format.setFontStrikeOut(font.strikeOut());
    applyFormat(format);
    // Syncs the buttons and font boxes to what was just applied.
    selectionChanged();
}

void DiaryView::ChooseColour()
{
    QColor colour = rtfData->textColor();
    if (!Prompt::current().chooseColor(window(), colour))
        return;
    QTextCharFormat format;
    format.setForeground(colour);
    applyFormat(format);
}

void DiaryView::CutText()
{
    CopyText();
    rtfData->textCursor().removeSelectedText();
}

void DiaryView::CopyText()
{
    const QString text = rtfData->textCursor().selectedText();
    // Selected text marks paragraph and line breaks with Unicode separators, which become newlines
    // here. Only plain text reaches the clipboard.
    QApplication::clipboard()->setText(QString(text)
                                           .replace(QChar::ParagraphSeparator, QLatin1Char('\n'))
                                           .replace(QChar::LineSeparator, QLatin1Char('\n')));
}

void DiaryView::PasteText()
{
    // The clipboard is inserted as plain text, with no formatting.
    rtfData->textCursor().insertText(QApplication::clipboard()->text());
}

void DiaryView::selectionChanged()
{
    const QTextCursor cursor = rtfData->textCursor();
    const SelectionFormat format = ReadSelectionFormat(cursor);
    // Buttons change only for a selection with a uniform value. A bare caret leaves them alone, so
    // a switch pressed before typing stays pressed.
    if (cursor.hasSelection()) {
        if (format.bold)
            button(QStringLiteral("Bold"))->setChecked(*format.bold);
        if (format.italic)
            button(QStringLiteral("Italics"))->setChecked(*format.italic);
        if (format.underline)
            button(QStringLiteral("Underline"))->setChecked(*format.underline);
    }
    // A family not in the list is shown as typed text, and a mixed family empties the box.
    const int name = format.family ? cboFontName->findText(*format.family, Qt::MatchExactly) : -1;
    if (name >= 0)
        cboFontName->setCurrentIndex(name);
    else
        cboFontName->setEditText(format.family ? *format.family : QString());
    // A mixed size, or one missing from the list such as 13, leaves no size selected.
    cboFontSize->setCurrentIndex(
        format.size ? cboFontSize->findText(QString::number(qRound(*format.size))) : -1);
}

void DiaryView::fontNameChosen()
{
    // Any non-empty name is applied, whether it is listed or not.
    const QString name = cboFontName->currentText().trimmed();
    if (name.isEmpty()) {
        ShowInformation(window(), QStringLiteral("Invalid font name."));
        return;
    }
    QTextCharFormat format;
    format.setFontFamilies({name});
    applyFormat(format);
    rtfData->setFocus();
}

void DiaryView::fontSizeChosen()
{
    bool ok = false;
    const int size = cboFontSize->currentText().toInt(&ok);
    // An empty box, with no current item, fails toInt and is reported.
    if (!ok || size <= 0) {
        ShowInformation(window(), QStringLiteral("Invalid font size."));
        return;
    }
    QTextCharFormat format;
    format.setFontPointSize(size);
    applyFormat(format);
    rtfData->setFocus();
}

void DiaryView::CheckSpelling()
{
    RunSpellCheck(rtfData, window());
    rtfData->setFocus();
}

PrintOutcome DiaryView::PrintDiary()
{
    // The title is the file name without its last extension, or "Diary" before the diary has a
    // file. A selection only preselects the dialog's range. Every margin is one inch.
    DiaryPrintJob job(rtfData->document(),
                      m_fileName.isEmpty() ? QStringLiteral("Diary")
                                           : QFileInfo(m_fileName).completeBaseName(),
                      rtfData->textCursor().hasSelection(), kOneInch, kOneInch, kOneInch, kOneInch);
    return PrintSink::current().print(window(), job);
}

void EditClipboard(QWidget* focus, ClipboardAction action)
{
    QClipboard* clipboard = QApplication::clipboard();
    // The line edit inside an editable combo box stands for the box itself.
    if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
        if (auto* box = qobject_cast<QComboBox*>(edit->parentWidget()))
            focus = box;
    }
    if (auto* box = qobject_cast<QComboBox*>(focus)) {
        // Paste into a combo box replaces its whole text, and cut and copy take its whole current
        // text, not a selection.
        if (action == ClipboardAction::Paste) {
            if (box->isEditable())
                box->setEditText(clipboard->text());
            return;
        }
        clipboard->setText(box->currentText());
        if (action == ClipboardAction::Cut && box->isEditable())
            box->setEditText(QString());
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
        if (action == ClipboardAction::Paste) {
            edit->insert(clipboard->text());
            return;
        }
        // A line edit copies only its selection. Cut then deletes with del, and only when the edit
        // is not read-only.
        clipboard->setText(edit->selectedText());
        if (action == ClipboardAction::Cut && !edit->isReadOnly())
            edit->del();
        return;
    }
    // Any QTextEdit, the diary included, exchanges plain text with the clipboard, with breaks
    // turned into newlines.
    if (auto* text = qobject_cast<QTextEdit*>(focus)) {
        QTextCursor cursor = text->textCursor();
        if (action == ClipboardAction::Paste) {
            if (!text->isReadOnly())
                cursor.insertText(clipboard->text());
            return;
        }
        clipboard->setText(cursor.selectedText()
                               .replace(QChar::ParagraphSeparator, QLatin1Char('\n'))
                               .replace(QChar::LineSeparator, QLatin1Char('\n')));
        if (action == ClipboardAction::Cut && !text->isReadOnly())
            cursor.removeSelectedText();
    }
}
