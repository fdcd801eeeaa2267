#pragma once

#include "app/PrintSink.h"

#include <QString>
#include <QTextEdit>
#include <QTextListFormat>
#include <QWidget>

class QAction;
class QComboBox;
class QToolBar;

// The diary's rich-text box: a click selects the rest of the clicked word.
class DiaryEditor : public QTextEdit
{
    Q_OBJECT
public:
    explicit DiaryEditor(QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The Diary view of the main window (pRTF): the rich-text box rtfData as wide
// as a printed line, the font-name and size boxes, and the diary toolbar
// tlbMain. It holds one document at a time with its changed flag and file name,
// and owns the save-changes check that runs before the document is replaced
// or dropped.
class DiaryView : public QWidget
{
    Q_OBJECT
public:
    // The main window's menu items the view keeps up to date.
    struct MenuItems
    {
        QAction* alignLeft = nullptr;
        QAction* alignCenter = nullptr;
        QAction* alignRight = nullptr;
    };

    explicit DiaryView(QWidget* parent = nullptr);

    // Fills `toolbar` (tlbMain) with the diary's buttons.
    void fillToolbar(QToolBar* toolbar);
    void setMenuItems(const MenuItems& items);
    // The trainee whose diary the dialogs propose.
    void setTrainee(const QString& trainee) { m_trainee = trainee; }

    DiaryEditor* editor() const { return rtfData; }
    QComboBox* fontNameBox() const { return cboFontName; }
    QComboBox* fontSizeBox() const { return cboFontSize; }
    QToolBar* toolbar() const { return tlbMain; }
    QAction* button(const QString& key) const;

    bool changed() const { return m_changed; }
    QString fileName() const { return m_fileName; }
    bool prepared() const { return m_prepared; }

    // Entering the view: prepares the diary once, then shows the base font.
    void EnterView();
    void SetUpDiary();
    void LoadFonts();
    // The line width of the printed page with these margins, in twips; the
    // editor's page takes it. 0 when there is no printer to ask.
    int SetDiaryPrintWidth(int leftMargin, int rightMargin);
    void SyncDiaryFontBoxes();

    // The save-changes check: answers true to go on. With `ask` false an
    // unsaved document is saved without the question.
    bool DiarySaveCheck(bool ask);
    // After the trainee changed, and at shut-down: the check, then an empty,
    // unnamed document when it answered go on.
    void DropDiary();

    // File and toolbar actions; `fromToolbar` picks the status texts.
    void NewDiary(bool fromToolbar);
    void OpenDiary(bool fromToolbar);
    void SaveDiary();
    void SaveDiaryAs();

    void ToggleBold();
    // Makes the selected paragraphs a list of `style`, or ends the list when
    // they are in such a list already.
    void ToggleList(QTextListFormat::Style style);
    // Today's date as a bold line of its own at the cursor, then a plain line
    // to write under it: a diary grows as dated entries.
    void InsertDateHeading();
    void ToggleItalic();
    void ToggleUnderline();
    void SetDiaryAlignment(Qt::Alignment alignment);
    void ChooseFont();
    void ChooseColour();
    void CutText();
    void CopyText();
    void PasteText();

    // Spelling check of the whole diary, correcting in place.
    void CheckSpelling();
    // File > Print diary: the whole diary with one-inch margins, through
    // the print sink (the print dialog, or a PDF file without a printer).
    PrintOutcome PrintDiary();

private:
    void toolbarButton(const QString& key);
    void markChanged();
    void selectionChanged();
    void fontNameChosen();
    void fontSizeChosen();
    void applyFormat(const QTextCharFormat& format);
    bool loadFile(const QString& path);
    // Marks the diary changed when the editor's document changes.
    void watchDocument();
    void setPageWidth(int twips);
    QString proposedFile() const;

    DiaryEditor* rtfData = nullptr;
    QToolBar* tlbMain = nullptr;
    QComboBox* cboFontName = nullptr;
    QComboBox* cboFontSize = nullptr;
    MenuItems m_menu;
    QString m_trainee;
    QString m_fileName;
    bool m_changed = false;
    bool m_prepared = false;
    bool m_loading = false;
};

// Edit > Cut, Copy and Paste on the control that has the focus: plain text of
// a text box's or the diary's selection, or the whole text of a combo box.
enum class ClipboardAction
{
    Cut,
    Copy,
    Paste
};
void EditClipboard(QWidget* focus, ClipboardAction action);
