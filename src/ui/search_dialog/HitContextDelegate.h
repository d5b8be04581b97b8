#pragma once

#include <QStyledItemDelegate>

// Paints a hit in its context on one line: the words before, the hit emphasised (bold, on the
// reader's found-word colour), the words after; the context is elided at the cell's edges so
// the hit stays in view.
class HitContextDelegate : public QStyledItemDelegate {
public:
    HitContextDelegate(int before_role, int found_role, int after_role, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    const int before_role;
    const int found_role;
    const int after_role;
};
