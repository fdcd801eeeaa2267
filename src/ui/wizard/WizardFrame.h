#pragma once

#include <initializer_list>

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

// The frame of every wizard window: a fixed-size modal dialog with a picture
// column on the left, one page at a time on the right, an etched rule and the
// five buttons "?", "E&xit", "&Back", "&Next" and "&Finish" (cmdWizard0..4).
//
// A wizard derives from it, puts its controls on pageContent(n) for each page,
// and supplies the hooks. The frame steps strictly in order, shows
// "<title> - Step n of N" as the caption, and keeps the buttons' enabling and
// default-button rules.
class QVBoxLayout;

class WizardFrame : public QDialog
{
    Q_OBJECT
public:
    // `title` is the window's caption before the step is added; the window's
    // objectName is `name` (frmNewUserWiz, ...). Pages are numbered from 1.
    WizardFrame(const QString& name, const QString& title, int pageCount,
                QWidget* parent = nullptr);

    QString title() const { return m_title; }
    int pageCount() const { return m_pageCount; }
    int currentPage() const { return m_page; }

    // The panel of page n (objectName "picPage<n-1>"): its page text at the
    // top and, below it, pageContent(n), where the wizard puts its controls.
    QWidget* page(int n) const;
    QWidget* pageContent(int n) const;
    // Lays page n's content out as a column of `widgets`, top to bottom; with
    // `roomBelow`, the space left over stays below them. Returns the column.
    QVBoxLayout* setPageColumn(int n, std::initializer_list<QWidget*> widgets,
                               bool roomBelow = true);
    // The page text as shown (the lines DrawPageText gave, joined by line breaks).
    QString pageText(int n) const;

    // The picture of slide n (imgSlide<n-1>). A page without a picture of its
    // own shows the nearest earlier one.
    void setSlidePicture(int n, const QPixmap& picture);
    // The picture every wizard shows on its last page. The frame puts it on
    // the last slide itself; a missing file gives a null picture.
    static QPixmap closingPicture();
    // A picture file of the program directory ("icons/...", SVG or bitmap)
    // drawn at the size of a slide; null when the file is missing.
    static QPixmap slidePicture(const QString& fileName);

    // Windows that can finish early: once the chosen item is loaded, Finish is
    // enabled on every page.
    void setFinishEarly(bool finishEarly);
    void setItemLoaded(bool loaded);

    // The window's help topic, used for a page without a topic of its own
    // (SetHelpTopic on page(n)). "?" shows only when there is a topic.
    void setWindowHelpTopic(int topic);

    QPushButton* cmdWizard(int index) const; // 0 "?", 1 Exit, 2 Back, 3 Next, 4 Finish

    // A text box of a page: its changes update the buttons and it selects its
    // whole text when it gets the focus. Lists and option buttons call
    // UpdateWizardButtons from their own handlers.
    void watchTextBox(QLineEdit* box);

    // Frame operations.
    void ShowWizardPage();
    void UpdateWizardButtons();

    // The buttons' actions, also for tests.
    void help();       // "?" (F1 shows the same topic)
    void exitWizard(); // "E&xit" and Esc: asks "Are you sure you wish to exit?"
    void back();
    void next();
    void finish();

protected:
    // Hooks. DrawPageText gives the page's lines of text (an empty text for an
    // empty line); the frame shows them above the page's controls.
    virtual QStringList DrawPageText(int n) const;
    virtual bool IsPageIncomplete(int n) const;
    virtual bool CheckPageBeforeNext(int n);
    virtual void EnterWizardPage(int n);
    virtual bool FinishWizard() = 0;

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;
    // The title bar's close button closes at once, without asking.
    void closeEvent(QCloseEvent* event) override;

private:
    // Where the focus was before this window became active again.
    enum class CameFrom
    {
        Nowhere,
        ProgramWindow,
        MessageBox
    };

    void updateButtonsIfShown();
    void fitToPages();
    void drawPageText(int n);
    void showSlideFor(int n);
    void focusFirstControl(int n);
    void showPageHelp(int n);
    void noteFocusWindow();

    QString m_title;
    int m_pageCount;
    int m_page = 1;
    bool m_finishEarly = false;
    bool m_itemLoaded = false;
    int m_windowHelpTopic = 0;
    QStackedWidget* m_pages = nullptr;
    QList<QWidget*> m_pagePanels;
    QList<QWidget*> m_pageContents;
    QList<QLabel*> m_pageTexts;
    QList<QLabel*> m_slides;
    QList<QPushButton*> m_buttons;
    bool m_sized = false;
    bool m_closingFromTitleBar = false;
    CameFrom m_cameFrom = CameFrom::Nowhere;
};
