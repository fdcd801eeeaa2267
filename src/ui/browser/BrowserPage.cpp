/*
 * Holds the one factory per process that makes the main window's Browser view. create calls the
 * registered factory when one is set, and otherwise returns a blank page that has only an editable
 * address box. For the registered view to be used, setFactory has to run before create.
 */
#include "ui/browser/BrowserPage.h"

#include <QComboBox>
#include <QVBoxLayout>

namespace {

// A function-local static, built on first call, so setFactory and create share one object whatever
// the order of static initialisation.
BrowserPage::Factory& registered()
{
    static BrowserPage::Factory factory;
    return factory;
}

// The page of a process without the web engine: the address box and nothing
// to show.
class BlankBrowserPage : public BrowserPage
{
public:
    explicit BlankBrowserPage(QWidget* parent) : BrowserPage(parent)
    {
        setObjectName(QStringLiteral("pageBrowser"));
        cboURL = new QComboBox(this);
        cboURL->setObjectName(QStringLiteral("cboURL"));
        cboURL->setEditable(true);
        // NoInsert: Enter does not copy the typed text into the list.
        cboURL->setInsertPolicy(QComboBox::NoInsert);
        cboURL->setAccessibleName(QStringLiteral("Address"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(cboURL);
        layout->addStretch(1);
    }

    QComboBox* addressBox() const override { return cboURL; }
    // Each remaining override does nothing, so the main window can call any of them on the blank
    // page.
    void fillToolbar(QToolBar*) override {}
    void SetStartPage() override {}
    void GetURL() override {}
    void mnuSource_Click(bool) override {}
    void mnuGraphics_Click(bool) override {}
    void OpenSportSite(const QString&) override {}

private:
    QComboBox* cboURL;
};

} // namespace

void BrowserPage::setFactory(Factory factory)
{
    registered() = std::move(factory);
}

BrowserPage* BrowserPage::create(QWidget* parent)
{
    // An empty std::function tests false, so setting an empty factory brings back the blank page.
    if (registered())
        return registered()(parent);
    return new BlankBrowserPage(parent);
}
