// The main window's controls: the header, the entry row with its buttons and the list, the
// grid at the side. Widgets are made in the order the Tab key visits them.
#include "logbook/Carnet.h"

#include "logbook/Carnet_Champs.h"
#include "logbook/Carnet_Grille.h"
#include "platform/Controles.h"
#include "station/Couleurs_Etat.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <initializer_list>

using plateforme::nomme;

namespace {

QLabel* etiquette(const QString& nom)
{
    return nomme(new QLabel, nom);
}

QLineEdit* champSaisie(const QString& nom, int largeur)
{
    auto* e = nomme(new QLineEdit, nom);
    e->setFixedWidth(largeur);
    return e;
}

QComboBox* listeSaisie(const QString& nom, int largeur)
{
    auto* c = nomme(new QComboBox, nom);
    // Editable with NoInsert: the operator may type a value the list lacks, and Enter never adds
    // it as a new item.
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    // The text is kept as typed: no completion puts an item in its place ("PSK" stays "PSK",
    // "ssb" stays "ssb"), and Enter looks an item up by its exact text only.
    c->setCompleter(nullptr);
    c->setFixedWidth(largeur);
    return c;
}

QPushButton* bouton(const QString& nom, const QString& texte, const QString& bulle = QString())
{
    auto* b = nomme(new QPushButton(texte), nom);
    // The tool tip is set only when one is given, so buttons made without one have none.
    if (!bulle.isEmpty())
        b->setToolTip(bulle);
    return b;
}

// An entry field with its caption above it; `etiquette` is the caption when the window
// names it.
struct Place {
    // The caption text, put in row 0 above the field.
    QString titre;
    // The field, put in row 1 under its caption.
    QWidget* champ;
    // Null for most fields; when set, the window keeps the pointer and can change the caption
    // later, as remiseAZeroSaisie does with Label5.
    QLabel* etiquette = nullptr;
};

// One row of entry fields, their captions above them, the rest of the row left empty.
QHBoxLayout* rangeeDeChamps(std::initializer_list<Place> places)
{
    // Captions in row 0 and fields in row 1 of the same column keep each caption over its own
    // field.
    auto* champs = new QGridLayout;
    champs->setHorizontalSpacing(6);
    champs->setVerticalSpacing(1);
    int colonne = 0;
    for (const Place& p : places) {
        // A caption the window keeps is reused and given the title; any other gets a fresh label
        // that the window holds no pointer to.
        QLabel* l = p.etiquette ? p.etiquette : new QLabel(p.titre);
        if (p.etiquette)
            p.etiquette->setText(p.titre);
        champs->addWidget(l, 0, colonne);
        champs->addWidget(p.champ, 1, colonne);
        ++colonne;
    }
    auto* rangee = new QHBoxLayout;
    rangee->addLayout(champs);
    // The stretch after the grid keeps the fixed-width fields packed to the left when the window
    // widens.
    rangee->addStretch(1);
    return rangee;
}

QLabel* pastille(const QColor& couleur)
{
    auto* l = new QLabel;
    l->setFixedSize(16, 12);
    // Without autoFillBackground the palette's Window colour would not be painted, and the swatch
    // would show no colour.
    l->setAutoFillBackground(true);
    l->setFrameShape(QFrame::Box);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, couleur);
    l->setPalette(p);
    return l;
}

// Station, date mode and clock.
QHBoxLayout* entete(Carnet& c)
{
    QFont gras = c.font();
    gras.setBold(true);
    // Bold at 1.3 times the window's size: a 9 pt font becomes 11.7 pt for the station's callsign
    // and locator.
    gras.setPointSizeF(gras.pointSizeF() * 1.3);
    c.I_Station = etiquette(QStringLiteral("I_Station"));
    c.L_Station = etiquette(QStringLiteral("L_Station"));
    c.I_Station->setFont(gras);
    c.L_Station->setFont(gras);
    // These four labels start with no text.
    c.Label15 = etiquette(QStringLiteral("Label15"));
    c.Label37 = etiquette(QStringLiteral("Label37"));
    c.Label34 = etiquette(QStringLiteral("Label34"));
    c.Label33 = etiquette(QStringLiteral("Label33"));
    auto* entete = new QHBoxLayout;
    entete->addWidget(new QLabel(QStringLiteral("Station :")));
    entete->addWidget(c.I_Station);
    entete->addSpacing(16);
    entete->addWidget(new QLabel(QStringLiteral("Locator :")));
    entete->addWidget(c.L_Station);
    entete->addSpacing(24);
    entete->addWidget(c.Label15);
    // The stretch pushes Label37, Label34 and Label33 to the right edge of the header.
    entete->addStretch(1);
    entete->addWidget(c.Label37);
    entete->addSpacing(12);
    entete->addWidget(c.Label34);
    entete->addSpacing(12);
    entete->addWidget(c.Label33);
    return entete;
}

void creerChampsSaisie(Carnet& c)
{
    c.Bande_A = listeSaisie(QStringLiteral("Bande_A"), 90);
    c.Indicatif_A = champSaisie(QStringLiteral("Indicatif_A"), 110);
    c.Depart_A = champSaisie(QStringLiteral("Depart_A"), 36);
    c.Locator_A = champSaisie(QStringLiteral("Locator_A"), 70);
    c.Mode_A = listeSaisie(QStringLiteral("Mode_A"), 84);
    c.Activ_A = listeSaisie(QStringLiteral("Activ_A"), 96);
    c.Date_A = champSaisie(QStringLiteral("Date_A"), 76);
    c.Debut_A = champSaisie(QStringLiteral("Debut_A"), 52);
    c.Fin_A = champSaisie(QStringLiteral("Fin_A"), 52);
    c.RSTE_A = champSaisie(QStringLiteral("RSTE_A"), 70);
    c.RSTR_A = champSaisie(QStringLiteral("RSTR_A"), 70);
    c.Prenom_A = champSaisie(QStringLiteral("Prenom_A"), 120);
    c.QTH_A = champSaisie(QStringLiteral("QTH_A"), 160);
    c.Remarques_A = champSaisie(QStringLiteral("Remarques_A"), 220);
    c.QSLE_A = champSaisie(QStringLiteral("QSLE_A"), 36);
    c.QSLR_A = champSaisie(QStringLiteral("QSLR_A"), 36);
    c.Distance_A = champSaisie(QStringLiteral("Distance_A"), 60);
    c.Azimut_A = champSaisie(QStringLiteral("Azimut_A"), 50);
    // Distance and azimuth cannot be typed; ligneDesChamps copies them into the record as they are
    // shown.
    c.Distance_A->setReadOnly(true);
    c.Azimut_A->setReadOnly(true);
    c.RSTE_A->setText(QStringLiteral("59"));
    c.RSTR_A->setText(QStringLiteral("59"));
    // Label5 is made here so that rangeeDuQSO can hand it to the callsign's Place as its kept
    // caption.
    c.Label5 = etiquette(QStringLiteral("Label5"));
}

// The fields of the QSO, from the band to the time it ended.
QHBoxLayout* rangeeDuQSO(Carnet& c)
{
    // Only the callsign's entry carries a third member, so Label5 is the one caption in this row
    // whose text can be changed later.
    return rangeeDeChamps({{QStringLiteral("Bande"), c.Bande_A},
                           {QStringLiteral("Indicatif"), c.Indicatif_A, c.Label5},
                           {QStringLiteral("Dpt"), c.Depart_A},
                           {QStringLiteral("Locator"), c.Locator_A},
                           {QStringLiteral("Mode"), c.Mode_A},
                           {QStringLiteral("Activité"), c.Activ_A},
                           {QStringLiteral("Date"), c.Date_A},
                           {QStringLiteral("Début"), c.Debut_A},
                           {QStringLiteral("Fin"), c.Fin_A}});
}

// The reports, the operator met, the QSL marks and the figures from the locator.
QHBoxLayout* rangeeDuCorrespondant(Carnet& c)
{
    return rangeeDeChamps({{QStringLiteral("Rst E"), c.RSTE_A},
                           {QStringLiteral("Rst R"), c.RSTR_A},
                           {QStringLiteral("Prénom"), c.Prenom_A},
                           {QStringLiteral("QTH"), c.QTH_A},
                           {QStringLiteral("Remarques"), c.Remarques_A},
                           {QStringLiteral("Qsl E"), c.QSLE_A},
                           {QStringLiteral("Qsl R"), c.QSLR_A},
                           {QStringLiteral("QRB (Km)"), c.Distance_A},
                           {QStringLiteral("Azim (°)"), c.Azimut_A}});
}

// The entry chain opens the fields one by one; the start-up opens the callsign.
void fermerChampsSaisie(Carnet& c)
{
    // Bande_A is left out and stays open, Form_Load colours it as filled. Distance_A and Azimut_A
    // are also left out and stay enabled but read-only.
    champs::fermer({c.Indicatif_A, c.Depart_A, c.Locator_A, c.Mode_A, c.Activ_A, c.Date_A, c.Debut_A, c.Fin_A, c.RSTE_A,
                    c.RSTR_A, c.Prenom_A, c.QTH_A, c.Remarques_A, c.QSLE_A, c.QSLR_A});
}

void creerBoutons(Carnet& c)
{
    c.Enregistrer = bouton(QStringLiteral("Enregistrer"), QStringLiteral("QSO Suivant"));
    c.Annuler = bouton(QStringLiteral("Annuler"), QStringLiteral("Annuler Saisie"),
                       QStringLiteral("Efface les données en cours de saisie"));
    c.Recherche = bouton(QStringLiteral("Recherche"), QStringLiteral("Chercher QSO"));
    c.Editer = bouton(QStringLiteral("Editer"), QStringLiteral(" Editer  QSO"),
                      QStringLiteral("Double Click sur un QSO pour le selectionner puis sur ce bouton pour l'editer"));
    c.Effacer = bouton(QStringLiteral("Effacer"), QStringLiteral("Effacer QSO"),
                       QStringLiteral("Double Click sur un QSO pour le selectionner puis sur ce bouton pour l'effacer"));
    c.Gestion_QSL = bouton(QStringLiteral("Gestion_QSL"), QStringLiteral("Gerer  QSL"),
                           QStringLiteral("Clickez sur un QSO pour le selectionner puis sur ce bouton pour gérer les  QSL"));
    c.Exporter = bouton(QStringLiteral("Exporter"), QStringLiteral("Exporter QSO"));
    c.Command1 = bouton(QStringLiteral("Command1"), QStringLiteral("Cluster"));
    // Save, edit, erase and export start disabled; Form_Load then enables Exporter from the
    // station's setting.
    c.Enregistrer->setEnabled(false);
    c.Editer->setEnabled(false);
    c.Effacer->setEnabled(false);
    c.Exporter->setEnabled(false);
    // The search window is opened through its registered opener.
    c.Recherche->setProperty("fenetre", QStringLiteral("Recherche_Indicatif"));
}

// The buttons in a row, the save's step at the end.
QHBoxLayout* rangeeDeBoutons(Carnet& c)
{
    // NB_Debug is disabled and placed after the stretch, so it sits alone at the right end of the
    // button row.
    c.NB_Debug = etiquette(QStringLiteral("NB_Debug"));
    c.NB_Debug->setEnabled(false);
    c.NB_Debug->setMinimumWidth(24);
    auto* boutons = new QHBoxLayout;
    // The buttons are added in this order, left to right.
    for (QPushButton* b : {c.Enregistrer, c.Annuler, c.Editer, c.Effacer, c.Recherche, c.Gestion_QSL, c.Exporter,
                           c.Command1})
        boutons->addWidget(b);
    boutons->addStretch(1);
    boutons->addWidget(c.NB_Debug);
    return boutons;
}

// The list of QSOs: one fixed-pitch line per QSO, 99,999 of them at most.
Vue_Liste_QSO* listeQSO(Carnet& c)
{
    // The model takes the window as parent, so Qt deletes it with the window.
    c.Modele_QSO = new Modele_Liste_QSO(&c);
    auto* l = nomme(new Vue_Liste_QSO(c.Modele_QSO), QStringLiteral("Liste_QSO"));
    // A fixed-pitch font keeps the columns of every QSO line aligned under each other.
    l->setFont(plateforme::policeChasseFixe());
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    l->setToolTip(QStringLiteral("Double click sur une ligne pour l'afficher, l'editer ou la supprimer"));
    c.Liste_QSO = l;
    return l;
}

// The hundred cells of departments or squares, ten to a row.
QGridLayout* cellulesGrille(Carnet& c)
{
    auto* cellules = new QGridLayout;
    cellules->setSpacing(1);
    QFont petite = c.font();
    petite.setPointSizeF(petite.pointSizeF() * 0.8);
    // Cell i goes to row i / 10 and column i % 10: cell 37 sits in row 3, column 7, and is named
    // "Dpt_37".
    for (int i = 0; i < grille::NombreCellules; ++i) {
        auto* d = nomme(new QLineEdit(grille::texteCellule(i, false)), QStringLiteral("Dpt_%1").arg(i));
        d->setReadOnly(true);
        // NoFocus keeps the hundred read-only cells out of the Tab order of the entry fields.
        d->setFocusPolicy(Qt::NoFocus);
        d->setAlignment(Qt::AlignCenter);
        d->setFont(petite);
        d->setFixedSize(26, 18);
        d->setTextMargins(0, 0, 0, 0);
        d->setFrame(true);
        // Every cell starts in the window's background colour, before any contacted colour is
        // shown.
        Couleurs_Etat::colorer(d, Couleurs_Etat::fondFenetre());
        c.Dpt[i] = d;
        cellules->addWidget(d, i / 10, i % 10);
    }
    return cellules;
}

// Department view or square view.
QHBoxLayout* vuesGrille(Carnet& c)
{
    // The two views use indices 1 and 2 of Option1. The department view starts checked, in step
    // with ouvrirGrille, which opens the grid in that view.
    c.Option1[1] = nomme(new QRadioButton(QStringLiteral("Dpt")), QStringLiteral("Option1_1"));
    c.Option1[2] = nomme(new QRadioButton(QStringLiteral("Carré locator")), QStringLiteral("Option1_2"));
    c.Option1[1]->setChecked(true);
    auto* vues = new QHBoxLayout;
    vues->addWidget(c.Option1[1]);
    vues->addWidget(c.Option1[2]);
    vues->addStretch(1);
    return vues;
}

// The band shown, and the field of the square view.
QHBoxLayout* selecteursGrille(Carnet& c)
{
    c.Bande_Grille = nomme(new QComboBox, QStringLiteral("Bande_Grille"));
    c.Carre_Grille = nomme(new QComboBox, QStringLiteral("Carre_Grille"));
    auto* selecteurs = new QHBoxLayout;
    selecteurs->addWidget(new QLabel(QStringLiteral("Bande")));
    // The band selector takes the spare width; the square selector keeps its natural size.
    selecteurs->addWidget(c.Bande_Grille, 1);
    selecteurs->addWidget(new QLabel(QStringLiteral("Carré")));
    selecteurs->addWidget(c.Carre_Grille);
    return selecteurs;
}

// What the four colours of a cell say.
QGridLayout* legendeGrille(Carnet& c)
{
    c.Label27 = nomme(new QLabel(grille::legendeContacte(false)), QStringLiteral("Label27"));
    c.Label26 = nomme(new QLabel(QStringLiteral("   QSL envoyée")), QStringLiteral("Label26"));
    c.Label30 = nomme(new QLabel(QStringLiteral("  QSL Reçue")), QStringLiteral("Label30"));
    c.Label1 = nomme(new QLabel(grille::legendeConfirme(false)), QStringLiteral("Label1"));
    auto* legende = new QGridLayout;
    legende->setHorizontalSpacing(2);
    QLabel* const textes[] = {c.Label27, c.Label26, c.Label30, c.Label1};
    for (int i = 0; i < 4; ++i) {
        // Row i shows the colour for the character '1' + i, so rows 0 to 3 pair the colours of '1'
        // to '4' with the four texts in order.
        legende->addWidget(pastille(Couleurs_Etat::couleur(QChar(u'1' + i))), i, 0);
        legende->addWidget(textes[i], i, 1);
    }
    // Only the text column stretches, so the swatches stay at their fixed 16 by 12 size.
    legende->setColumnStretch(1, 1);
    return legende;
}

} // namespace

void Carnet::construireControles()
{
    // The title is completed with the station's callsign by afficherStation at start-up.
    Frame5 = nomme(new Cadre(QStringLiteral("Velmarin de ")), QStringLiteral("Frame5"));
    setCentralWidget(Frame5);
    auto* principal = new QVBoxLayout(Frame5);
    principal->addLayout(entete(*this));
    auto* corps = new QHBoxLayout;
    // Stretch factor 1 gives the body all the height the header does not use.
    principal->addLayout(corps, 1);

    // The entry row, its buttons and the list
    Frame4 = nomme(new Cadre(QStringLiteral("QSO numéro ")), QStringLiteral("Frame4"));
    corps->addWidget(Frame4, 1);
    auto* zoneSaisie = new QVBoxLayout(Frame4);
    creerChampsSaisie(*this);
    zoneSaisie->addLayout(rangeeDuQSO(*this));
    zoneSaisie->addLayout(rangeeDuCorrespondant(*this));
    // The fields are closed only after both rows are built, since fermer needs every pointer set.
    fermerChampsSaisie(*this);
    creerBoutons(*this);
    activerBouton(Recherche, true);
    zoneSaisie->addLayout(rangeeDeBoutons(*this));
    // The list takes the height left under the fields and buttons.
    zoneSaisie->addWidget(listeQSO(*this), 1);

    // The grid at the side
    auto* cote = new QVBoxLayout;
    corps->addLayout(cote);
    Frame3 = nomme(new Cadre, QStringLiteral("Frame3"));
    Frame3->setToolTip(QStringLiteral("Double cliquez sur un département pour afficher les QSO"));
    cote->addWidget(Frame3);
    // The stretch under Frame3 keeps the grid at the top of the side column.
    cote->addStretch(1);
    auto* zoneGrille = new QVBoxLayout(Frame3);
    zoneGrille->addLayout(cellulesGrille(*this));
    zoneGrille->addLayout(vuesGrille(*this));
    zoneGrille->addLayout(selecteursGrille(*this));
    zoneGrille->addLayout(legendeGrille(*this));

    resize(1180, 700);
}
