#pragma once

#include "data/ListQueries.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The list editor shared by the equipment, workout location and course
// windows: a list of names with Add, Delete and Apply, a name box and OK. The
// equipment window confirms its changes and keeps its list alphabetical; the location
// and course windows write at once and keep table order.
class NameListEditor : public QDialog
{
    Q_OBJECT
public:
    // The words and control names of one window.
    struct Words
    {
        NameList list;
        QString windowName;  // frmEquipment
        QString caption;     // "Equipment"
        QString prompt;      // the label over the name box
        QString promptName;  // its objectName
        QString boxName;     // txtNewEquipment
        QString boxText;     // the name box's text at start
        QString listCaption; // the label over the list
        QString listLabelName;
        QString listName; // lstEquipment
        int helpTopic = 0;
    };

    NameListEditor(const Words& words, QWidget* parent = nullptr);

    QListWidget* list() const { return m_list; }
    QLineEdit* nameBox() const { return m_name; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* applyButton() const { return m_apply; }
    QPushButton* okButton() const { return m_ok; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool confirms() const { return m_words.list == NameList::Equipment; }
    // Fills the list from the table; false when the table could not be read.
    bool LoadList();
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdApply_Click();
    void lstNames_Click();
    // While a new name is typed Enter applies it; otherwise Enter is OK.
    void setTyping(bool typing);

    Words m_words;
    bool m_adding = false;
    QLabel* m_prompt;
    QLineEdit* m_name;
    QLabel* m_listLabel;
    QListWidget* m_list;
    QPushButton* m_add;
    QPushButton* m_delete;
    QPushButton* m_apply;
    QPushButton* m_ok;
};

// The three windows.
class frmEquipment : public NameListEditor
{
    Q_OBJECT
public:
    explicit frmEquipment(QWidget* parent = nullptr);
};

class frmLocations : public NameListEditor
{
    Q_OBJECT
public:
    explicit frmLocations(QWidget* parent = nullptr);
};

class frmCourses : public NameListEditor
{
    Q_OBJECT
public:
    explicit frmCourses(QWidget* parent = nullptr);
};
