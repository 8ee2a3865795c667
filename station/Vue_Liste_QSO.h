#pragma once
// The view of the QSO list, a one-column table behaving as a list box: one fixed-pitch line a
// row, each row its number then its record, one row selected at a time, Tab leaving the list,
// Home and End going to the first and last rows, a click below the last row changing nothing,
// the scroll going by whole rows (and by pixels sideways), the current row framed while the
// list has the focus. Both headers hidden; the rows all of one fixed height, so that no row is
// ever measured, however many the log holds.
#include <QTableView>

class Modele_Liste_QSO;

class Vue_Liste_QSO : public QTableView {
public:
    Vue_Liste_QSO(Modele_Liste_QSO* modele, QWidget* parent = nullptr);

    Modele_Liste_QSO* modele() const { return modele_; }
    int count() const;
    // The current row, -1 when there is none.
    int currentRow() const;
    // Row `rang` made current and the only one selected; -1 clears both. The click handler
    // runs, as for an item picked.
    void setCurrentRow(int rang);
    // The current row when it is selected, else -1.
    int rangSelectionne() const;
    // The current row and the selection cleared, as for a list refilled from scratch: the view
    // and its readers see the change, the click handler does not run.
    void oublierSelection();
    void scrollToRow(int rang);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // Rows as high as a line of the font with the item margins of the style; the column as wide
    // as a row's text (every record has the same length), or as the list when it is wider.
    void mesurer();
    void ajusterColonne();
    // The top row shown whole: the one the scroll bar names.
    void alignerHaut();

    Modele_Liste_QSO* modele_;
    int largeurTexte_ = 0;
};
