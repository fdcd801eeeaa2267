/*
 * Sets up a list or icon view so long names are cut short and shown whole on hover. ElideLongNames
 * turns on right elision, and for a QListView in list mode turns off sideways scrolling and lays
 * entries out again at each resize. It then gives the view an ElidingDelegate, parented to the
 * view. The delegate caps each entry's width at the viewport width and shows an entry's full
 * display text as a tool tip when its natural size exceeds its rectangle.
 */
#include "app/ElidedNames.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QListView>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace {

class ElidingDelegate : public QStyledItemDelegate
{
public:
    explicit ElidingDelegate(QAbstractItemView* view) : QStyledItemDelegate(view), m_view(view) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // A list's entries are cut to the view; an icon view's grid cuts them.
        const auto* list = qobject_cast<const QListView*>(m_view);
        if (!list || list->viewMode() == QListView::ListMode)
            size.setWidth(qMin(size.width(), qMax(1, m_view->viewport()->width())));
        return size;
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        // Events other than tool tips, invalid entries and entries with their own tool tip get the
        // default handling.
        if (event->type() != QEvent::ToolTip || !index.isValid() ||
            index.data(Qt::ToolTipRole).isValid())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        const QString name = index.data(Qt::DisplayRole).toString();
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        // The entry's natural size with its style options filled in; a width or height larger than
        // the rectangle the view gave it means the text was cut.
        const QSize full = QStyledItemDelegate::sizeHint(item, index);
        const bool cut = full.width() > option.rect.width() || full.height() > option.rect.height();
        if (cut && !name.isEmpty())
            QToolTip::showText(event->globalPos(), name, view->viewport(), option.rect);
        else
            QToolTip::hideText();
        // Returning true marks the event handled even when the tip was hidden, so no default tip
        // appears for an entry that fits.
        return true;
    }

private:
    QAbstractItemView* m_view;
};

} // namespace

void ElideLongNames(QAbstractItemView* view)
{
    view->setTextElideMode(Qt::ElideRight);
    if (auto* list = qobject_cast<QListView*>(view);
        list && list->viewMode() == QListView::ListMode) {
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Laid out again at each resize, so that the entries follow the width.
        list->setResizeMode(QListView::Adjust);
    }
    view->setItemDelegate(new ElidingDelegate(view));
}
