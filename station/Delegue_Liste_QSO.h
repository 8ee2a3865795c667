#pragma once
// How a row of the QSO list is painted: the style's item panel (selection included), then the
// row's number and record as one plain text in the view's fixed-pitch font, without the text
// layout of the standard item painter (one row is always one line of one font); the current
// row framed while the list has the focus.
#include <QCache>
#include <QStaticText>
#include <QStyledItemDelegate>

class Delegue_Liste_QSO : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Room between the row's edge and its text, as the style gives an item's text.
    static int marge(const QWidget* vue);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // The rows last painted, laid out once: a plain drawText shapes its 200 characters again at
    // every paint, which made a repaint of the list twice as long (bench_journal).
    mutable QCache<QString, QStaticText> textes_{256};
};
