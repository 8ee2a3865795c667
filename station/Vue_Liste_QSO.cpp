#include "station/Vue_Liste_QSO.h"

#include "platform/Controles.h"
#include "station/Delegue_Liste_QSO.h"
#include "station/Ligne_QSO.h"
#include "station/Modele_Liste_QSO.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <algorithm>

Vue_Liste_QSO::Vue_Liste_QSO(Modele_Liste_QSO* modele, QWidget* parent) : QTableView(parent), modele_(modele)
{
    setTabKeyNavigation(false);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    setItemDelegate(new Delegue_Liste_QSO(this));
    setModel(modele);
    mesurer();
}

void Vue_Liste_QSO::mesurer()
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QString(station::DecalageListe + station::LongueurLigneQSO, u'0');
    const QSize taille = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this);
    const QFontMetrics fm(font());
    verticalHeader()->setDefaultSectionSize(std::max(taille.height(), fm.height()));
    largeurTexte_ = fm.horizontalAdvance(option.text) + 2 * Delegue_Liste_QSO::marge(this);
    ajusterColonne();
}

void Vue_Liste_QSO::ajusterColonne()
{
    const int largeur = std::max(largeurTexte_, viewport()->width());
    if (horizontalHeader()->sectionSize(0) != largeur || horizontalHeader()->defaultSectionSize() != largeur) {
        horizontalHeader()->setDefaultSectionSize(largeur);
        horizontalHeader()->resizeSection(0, largeur);
    }
}

QModelIndex Vue_Liste_QSO::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // A table's Home and End go along the row; a list box's to its first and last rows.
    if ((action == MoveHome || action == MoveEnd) && count() > 0)
        return modele_->index(action == MoveHome ? 0 : count() - 1);
    return QTableView::moveCursor(action, modifiers);
}

void Vue_Liste_QSO::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    // A list box whose selected row goes has no selected row any more: no other row becomes
    // current, and the click handler does not run.
    const int rang = currentRow();
    if (rang >= start && rang <= end)
        oublierSelection();
    QTableView::rowsAboutToBeRemoved(parent, start, end);
}

void Vue_Liste_QSO::alignerHaut()
{
    // At the end of its scroll a table lines its last row up with its bottom edge and cuts its
    // top row; a list box shows its top row whole, and below its last row the room left.
    const int haut = verticalHeader()->sectionPosition(verticalScrollBar()->value());
    if (haut >= 0 && verticalHeader()->offset() != haut) {
        verticalHeader()->setOffset(haut);
        viewport()->update();
    }
}

void Vue_Liste_QSO::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    if (dy != 0)
        alignerHaut();
}

void Vue_Liste_QSO::updateGeometries()
{
    QTableView::updateGeometries();
    alignerHaut();
}

void Vue_Liste_QSO::mousePressEvent(QMouseEvent* e)
{
    // A press on the empty part below the last row leaves the selection and the current row
    // as they are: the list only takes the focus, as a list box does.
    if (!indexAt(e->position().toPoint()).isValid()) {
        if (focusPolicy() & Qt::ClickFocus)
            setFocus(Qt::MouseFocusReason);
        e->accept();
        return;
    }
    QTableView::mousePressEvent(e);
}

void Vue_Liste_QSO::resizeEvent(QResizeEvent* e)
{
    QTableView::resizeEvent(e);
    ajusterColonne();
}

void Vue_Liste_QSO::changeEvent(QEvent* e)
{
    QTableView::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        mesurer();
}

int Vue_Liste_QSO::count() const
{
    return modele_->nombre();
}

int Vue_Liste_QSO::currentRow() const
{
    return currentIndex().row();
}

void Vue_Liste_QSO::setCurrentRow(int rang)
{
    selectionModel()->setCurrentIndex(modele_->index(rang),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int Vue_Liste_QSO::rangSelectionne() const
{
    const QModelIndex courant = currentIndex();
    return selectionModel()->isSelected(courant) ? courant.row() : -1;
}

void Vue_Liste_QSO::oublierSelection()
{
    plateforme::sansClic(this, [this] { selectionModel()->clear(); });
}

void Vue_Liste_QSO::scrollToRow(int rang)
{
    scrollTo(modele_->index(rang));
}
