#include "ui/search_dialog/HitContextDelegate.h"

#include "ui/styles/Styles.h"

#include <QApplication>
#include <QPainter>

HitContextDelegate::HitContextDelegate(int before_role_, int found_role_, int after_role_,
                                       QObject* parent)
    : QStyledItemDelegate(parent), before_role(before_role_), found_role(found_role_),
      after_role(after_role_) {}

void HitContextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QStyleOptionViewItem base = option;
    initStyleOption(&base, index);
    base.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &base, painter, widget); // background, focus

    const QString before = index.data(before_role).toString();
    const QString found = index.data(found_role).toString();
    const QString after = index.data(after_role).toString();
    const QRect area = option.rect.adjusted(6, 0, -6, 0);
    QFont bold = option.font;
    bold.setBold(true);
    const QFontMetrics plain_metrics(option.font), bold_metrics(bold);

    // The hit in the middle when everything does not fit.
    const int found_width = std::min(bold_metrics.horizontalAdvance(found), area.width());
    const int side = (area.width() - found_width) / 2;
    const int before_width = std::min(plain_metrics.horizontalAdvance(before),
                                      std::max(side, area.width() - found_width -
                                                         plain_metrics.horizontalAdvance(after)));
    const QString shown_before = plain_metrics.elidedText(before, Qt::ElideLeft, before_width);
    const int before_drawn = plain_metrics.horizontalAdvance(shown_before);

    painter->save();
    painter->setClipRect(option.rect);
    const QPalette::ColorRole text_role =
        option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    painter->setPen(option.palette.color(text_role));
    painter->setFont(option.font);
    QRect part = area;
    painter->drawText(part, Qt::AlignVCenter | Qt::AlignLeft, shown_before);

    part.setLeft(area.left() + before_drawn);
    part.setWidth(found_width);
    const QString shown_found = bold_metrics.elidedText(found, Qt::ElideRight, found_width);
    painter->fillRect(part.adjusted(-1, 3, 1, -3), QColor(Styles::FOUND_BG));
    painter->setPen(QColor(Styles::HIGHLIGHT_FG));
    painter->setFont(bold);
    painter->drawText(part, Qt::AlignVCenter | Qt::AlignLeft, shown_found);

    part.setLeft(part.right() + 1);
    part.setRight(area.right());
    painter->setPen(option.palette.color(text_role));
    painter->setFont(option.font);
    painter->drawText(part, Qt::AlignVCenter | Qt::AlignLeft,
                      plain_metrics.elidedText(after, Qt::ElideRight, part.width()));
    painter->restore();
}
