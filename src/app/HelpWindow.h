#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class QTextBrowser;

// The help: HTML pages in the folder "help" of the program directory, one per
// context-help topic number (help/<topic>.html), with help/index.html as the
// contents. They are shown in one non-modal window, frmHelp, centred when it
// opens; Close and Esc close it.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the page of `topic`, or the contents when the topic has no page.
    void showTopic(int topic);
    void showPage(const QString& path);
    // The file shown now.
    QString currentPage() const;
    QTextBrowser* browser() const { return m_browser; }

    // The program's help window, created on first use (nullptr until then).
    static HelpWindow* instance();

private:
    QTextBrowser* m_browser;
    QPushButton* m_contents;
    QPushButton* m_back;
    QPushButton* m_forward;
    QPushButton* m_close;
};

// The folder of the help pages.
QString HelpDirectory();
// The page for `topic`: help/<topic>.html when it exists, else help/index.html.
QString HelpPageForTopic(int topic);
// Shows `topic` in the program's help window, opening it when needed.
HelpWindow* ShowHelpTopic(int topic);
