#include "station/Delegue_Liste_QSO.h"

#include "station/Ligne_QSO.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

int Delegue_Liste_QSO::marge(const QWidget* vue)
{
    const QStyle* style = vue ? vue->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vue) + 1;
}

void Delegue_Liste_QSO::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QWidget* vue = option.widget;
    const QStyle* style = vue ? vue->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, vue);

    QPalette::ColorGroup groupe = (option.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (groupe == QPalette::Normal && !(option.state & QStyle::State_Active))
        groupe = QPalette::Inactive;
    const bool choisie = option.state & QStyle::State_Selected;
    painter->save();
    painter->setFont(option.font);
    painter->setPen(option.palette.color(groupe, choisie ? QPalette::HighlightedText : QPalette::Text));
    const QFontMetrics& fm = option.fontMetrics;
    const int haut = option.rect.top() + (option.rect.height() - fm.height()) / 2;
    // The number comes from the row, so that a row moved by an insert or a delete shows its own.
    const QString texte = station::itemListe(index.row() + 1, index.data().toString());
    QStaticText* fixe = textes_.object(texte);
    if (!fixe) {
        fixe = new QStaticText(texte);
        fixe->setTextFormat(Qt::PlainText);
        fixe->setPerformanceHint(QStaticText::AggressiveCaching);
        textes_.insert(texte, fixe);
    }
    painter->drawStaticText(QPoint(option.rect.left() + marge(vue), haut), *fixe);
    // Where the keys go. The style's own focus frame is not enough here: some styles draw it
    // only after the focus came by the keyboard, and faintly; a list box shows it always.
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(option.palette.color(groupe, QPalette::Text), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    }
    painter->restore();
}
