/*
 * Edits the nomenclature file of callsign, department and locator records as a list. Form_Load
 * reads the file into Liste_Nomenclature, and choosing a line copies its fields into the three
 * boxes. Ajouter, Editer and Supprimer append, replace or remove a line, the first two after
 * Fichier_Nomenclature checks the boxes. The file is written back only on closing, after a yes to
 * the save question, and a write error keeps the window open. QSignalBlocker wraps the loading,
 * appending and removal, so those changes do not run the line-choice handler that refills the
 * boxes.
 */
#include "station/Fenetre_Fichier_Nomenclature.h"

#include "platform/Controles.h"
#include "platform/Dialogues.h"
#include "platform/Fichiers.h"
#include "station/Fenetres_Station.h"
#include "station/Nomenclature.h"
#include "station/Variables_Programme.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

QLineEdit* saisie(QWidget* fenetre, const char* nom)
{
    return plateforme::nomme(new QLineEdit(fenetre), QString::fromLatin1(nom));
}

QPushButton* bouton(QWidget* fenetre, const char* nom, const QString& texte)
{
    auto* b = plateforme::nomme(new QPushButton(texte, fenetre), QString::fromLatin1(nom));
    // With autoDefault off, Enter in a box does not press a button.
    b->setAutoDefault(false);
    return b;
}

} // namespace

Fenetre_Fichier_Nomenclature::Fenetre_Fichier_Nomenclature()
    : Fenetre_Chargee(QStringLiteral("Fichier_Nomenclature"))
{
    setWindowTitle(QStringLiteral("Edition du fichier Nomenclature.txt"));
    construireListe();
    QLayout* champs = construireChamps();
    QLayout* boutons = construireBoutons();
    auto* v = new QVBoxLayout(this);
    v->addWidget(Label1);
    v->addWidget(Liste_Nomenclature, 1);
    v->addLayout(champs);
    v->addLayout(boutons);
    brancherGestionnaires();
}

// The heading and the records of the file, in a fixed-pitch font so that their columns line up.
void Fenetre_Fichier_Nomenclature::construireListe()
{
    Label1 = plateforme::etiquette(this, QStringLiteral("Label1"), QStringLiteral("Edition du fichier Nomenclature"));
    QFont gras = Label1->font();
    gras.setBold(true);
    // Only the heading is made bold, from a copy of its own font.
    Label1->setFont(gras);
    Label1->setAlignment(Qt::AlignCenter);

    Liste_Nomenclature = plateforme::nomme(new QListWidget(this), QStringLiteral("Liste_Nomenclature"));
    const QFont terminal = plateforme::policeChasseFixe(QStringLiteral("Terminal"));
    Liste_Nomenclature->setFont(terminal);
    Liste_Nomenclature->setToolTip(
        QStringLiteral("Clickez sur une ligne pour editer l'indicatif le departement ou le locator"));
    // Wide enough for 26 'W' characters of the fixed font.
    Liste_Nomenclature->setMinimumWidth(QFontMetrics(terminal).horizontalAdvance(QString(26, QLatin1Char('W'))));
}

// The callsign, department and locator of the record edited, each under its caption.
QLayout* Fenetre_Fichier_Nomenclature::construireChamps()
{
    Label2 = plateforme::etiquette(this, QStringLiteral("Label2"), QStringLiteral("Indicatif"));
    Ind_Edit = saisie(this, "Ind_Edit");
    Label3 = plateforme::etiquette(this, QStringLiteral("Label3"), QStringLiteral("Dpt"));
    Dep_Edit = saisie(this, "Dep_Edit");
    Label4 = plateforme::etiquette(this, QStringLiteral("Label4"), QStringLiteral("Locator"));
    Loc_Edit = saisie(this, "Loc_Edit");
    auto* champs = new QGridLayout;
    champs->addWidget(Label2, 0, 0);
    champs->addWidget(Label3, 0, 1);
    champs->addWidget(Label4, 0, 2);
    champs->addWidget(Ind_Edit, 1, 0);
    champs->addWidget(Dep_Edit, 1, 1);
    champs->addWidget(Loc_Edit, 1, 2);
    return champs;
}

QLayout* Fenetre_Fichier_Nomenclature::construireBoutons()
{
    Ajouter = bouton(this, "Ajouter", QStringLiteral("Ajouter"));
    Editer = bouton(this, "Editer", QStringLiteral("Editer"));
    Supprimer = bouton(this, "Supprimer", QStringLiteral("Supprimer"));
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(Ajouter);
    boutons->addWidget(Editer);
    boutons->addWidget(Supprimer);
    return boutons;
}

void Fenetre_Fichier_Nomenclature::brancherGestionnaires()
{
    // currentRowChanged covers keyboard moves; a row of -1, from a cleared list, is ignored.
    connect(Liste_Nomenclature, &QListWidget::currentRowChanged, this, [this](int ligne) {
        if (ligne >= 0)
            Liste_Nomenclature_Click();
    });
    // itemClicked catches a click on the line that is already current, which emits no row change.
    connect(Liste_Nomenclature, &QListWidget::itemClicked, this, [this] { Liste_Nomenclature_Click(); });
    plateforme::brancherKeyPress(Ind_Edit, [this](int& k) { Ind_Edit_KeyPress(k); });
    plateforme::brancherKeyPress(Loc_Edit, [this](int& k) { Loc_Edit_KeyPress(k); });
    connect(Ajouter, &QPushButton::clicked, this, [this] { Ajouter_Click(); });
    connect(Editer, &QPushButton::clicked, this, [this] { Editer_Click(); });
    connect(Supprimer, &QPushButton::clicked, this, [this] { Supprimer_Click(); });
}

void Fenetre_Fichier_Nomenclature::Form_Load()
{
    Vide_Saisie();
    // The height is at least 400 pixels; the width follows the size hint.
    resize(sizeHint().expandedTo(QSize(0, 400)));
    plateforme::centrer(this);
    Charge_Nomenclature();
}

void Fenetre_Fichier_Nomenclature::Charge_Nomenclature()
{
    // Read before the list is touched: a missing file leaves the list as it was.
    const QStringList lignes = station::lireNomenclature();
    const QSignalBlocker bloque(Liste_Nomenclature);
    Liste_Nomenclature->clear();
    // The correspondent locator kept in Prog() is emptied on each reload.
    Prog().Locator_Correspondant.clear();
    Liste_Nomenclature->addItems(lignes);
}

void Fenetre_Fichier_Nomenclature::Liste_Nomenclature_Click()
{
    const QListWidgetItem* item = Liste_Nomenclature->currentItem();
    if (!item)
        return;
    QString indicatif, departement, locator;
    // champsNomenclature splits the line into the three fields written to the boxes.
    station::champsNomenclature(item->text(), indicatif, departement, locator);
    Ind_Edit->setText(indicatif);
    Dep_Edit->setText(departement);
    Loc_Edit->setText(locator);
}

void Fenetre_Fichier_Nomenclature::Ind_Edit_KeyPress(int& KeyAscii)
{
    if (KeyAscii >= 'a' && KeyAscii <= 'z')
        KeyAscii -= 32;
}

void Fenetre_Fichier_Nomenclature::Loc_Edit_KeyPress(int& KeyAscii)
{
    if (KeyAscii >= 'a' && KeyAscii <= 'z')
        KeyAscii -= 32;
}

namespace {

QStringList textes(const QListWidget* liste)
{
    QStringList t;
    t.reserve(liste->count());
    for (int i = 0; i < liste->count(); ++i)
        t << liste->item(i)->text();
    return t;
}

} // namespace

void Fenetre_Fichier_Nomenclature::Ajouter_Click()
{
    // The callsign is trimmed; the department and locator are taken as typed.
    const QString ind = Ind_Edit->text().trimmed();
    const QString dep = Dep_Edit->text();
    const QString loc = Loc_Edit->text();
    // Controle_Ajout also gets every current line. An empty message means accepted.
    const QString message = Fichier_Nomenclature::Controle_Ajout(ind, dep, loc, textes(Liste_Nomenclature));
    if (!message.isEmpty()) {
        plateforme::MsgBox(message);
        return;
    }
    // A new record goes to the end of the list, and so of the file.
    {
        // Signals are blocked for the append, so no row-change handler runs.
        const QSignalBlocker bloque(Liste_Nomenclature);
        Liste_Nomenclature->addItem(station::itemNomenclature(ind, dep, loc));
    }
    Vide_Saisie();
}

void Fenetre_Fichier_Nomenclature::Editer_Click()
{
    const QString ind = Ind_Edit->text().trimmed();
    const QString dep = Dep_Edit->text();
    const QString loc = Loc_Edit->text();
    const QString message = Fichier_Nomenclature::Controle_Edition(ind, dep, loc);
    if (!message.isEmpty()) {
        plateforme::MsgBox(message);
        return;
    }
    QListWidgetItem* item = Liste_Nomenclature->currentItem();
    // A current item that is not selected counts as no line chosen, for example after a removal
    // cleared the selection.
    if (!item || !item->isSelected()) {
        // Text typed with no line chosen: nothing to replace.
        plateforme::MsgBox(QStringLiteral("Selectionnez une ligne d'abord"));
        return;
    }
    // The edited record keeps its place in the list.
    item->setText(station::itemNomenclature(ind, dep, loc));
    Vide_Saisie();
}

void Fenetre_Fichier_Nomenclature::Supprimer_Click()
{
    // An empty callsign box is taken as no line chosen, before the list's own selection is
    // checked.
    if (Ind_Edit->text().isEmpty()) {
        plateforme::MsgBox(QStringLiteral("Selectionnez une ligne d'abord"));
        return;
    }
    QListWidgetItem* item = Liste_Nomenclature->currentItem();
    if (!item || !item->isSelected()) {
        plateforme::MsgBox(QStringLiteral("Selectionnez une ligne d'abord"));
        return;
    }
    {
        // No other line gets chosen by the removal.
        const QSignalBlocker bloque(Liste_Nomenclature);
        // takeItem hands the item over to the caller, hence the delete.
        delete Liste_Nomenclature->takeItem(Liste_Nomenclature->row(item));
        // The current row and the selection are both reset, so Editer and Supprimer refuse until a
        // new line is chosen.
        Liste_Nomenclature->setCurrentRow(-1);
        Liste_Nomenclature->clearSelection();
    }
    // Only the callsign and locator boxes are emptied here.
    Ind_Edit->clear();
    Loc_Edit->clear();
}

bool Fenetre_Fichier_Nomenclature::Form_Unload()
{
    // Any answer other than Oui closes without saving.
    const auto r = plateforme::MsgBox(QStringLiteral("Sauvegarder fichier Nomenclature.txt avant de quitter?"),
                                      plateforme::Boutons::OuiNon);
    if (r != plateforme::Reponse::Oui)
        return true;
    try {
        // Replaced in one step: the directory is at every instant the old or the new list.
        station::ecrireNomenclature(textes(Liste_Nomenclature));
    } catch (const plateforme::ErreurFichier& e) {
        // The list stays on screen so that nothing typed is lost.
        plateforme::MsgBox(e.messageFrancais(QStringLiteral("Sauvegarde du fichier Nomenclature.txt")));
        // Returning false keeps the window open.
        return false;
    }
    // Reached after a successful write.
    return true;
}

void Fenetre_Fichier_Nomenclature::Vide_Saisie()
{
    Ind_Edit->clear();
    Dep_Edit->clear();
    Loc_Edit->clear();
}
