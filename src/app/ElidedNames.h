#pragma once

class QAbstractItemView;

// Long names in a list or icon view: each entry is no wider than the view and
// ends in "…" when its name does not fit (the view never scrolls sideways),
// and pointing at an entry cut short shows its whole name as a tool tip.
// Entries with a tool tip of their own keep it.
void ElideLongNames(QAbstractItemView* view);
