// The main window's entry fields as the save reads them (the record, the refusals that send
// the operator back to a field) and as it leaves them for the next QSO.
#include "logbook/Carnet_Champs.h"

#include "logbook/Carnet.h"
#include "platform/Dialogues.h"
#include "station/Cles_Registre.h"
#include "station/Couleurs_Etat.h"
#include "station/Fichiers_Etat.h"
#include "station/Variables_Programme.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using station::Champ;

namespace {

// The entry field a record field comes from.
QWidget* controleDuChamp(Carnet& c, Champ champ)
{
    // Each record field maps to the entry widget that holds it. Any other field falls to the
    // default and gives nullptr, so callers must test the result, as refuserChampTropLong does.
    switch (champ) {
    case Champ::Date_QSO: return c.Date_A;
    case Champ::Indicatif_QSO: return c.Indicatif_A;
    case Champ::Heure_Debut: return c.Debut_A;
    case Champ::Heure_Fin: return c.Fin_A;
    case Champ::Departement_QSO: return c.Depart_A;
    case Champ::Locator_QSO: return c.Locator_A;
    case Champ::Bande_QSO: return c.Bande_A;
    case Champ::Mode_QSO: return c.Mode_A;
    case Champ::RST_Envoye: return c.RSTE_A;
    case Champ::RST_Recu: return c.RSTR_A;
    case Champ::QTH_QSO: return c.QTH_A;
    case Champ::Prenom_QSO: return c.Prenom_A;
    case Champ::Distance_QSO: return c.Distance_A;
    case Champ::Azimut_QSO: return c.Azimut_A;
    case Champ::Numero_Activite: return c.Activ_A;
    case Champ::Remarques_QSO: return c.Remarques_A;
    default: return nullptr;
    }
}

} // namespace

namespace champs {

void message(const QString& texte)
{
    plateforme::MsgBox(texte);
}

void afficherNumeroSuivant(Carnet& c)
{
    // The caption shows the count plus one: with 41 QSOs in the log it reads "QSO numéro 42".
    c.Frame4->changerTitre(QStringLiteral("QSO numéro ") + QString::number(Prog().Nombre_QSO + 1));
}

void fermer(std::initializer_list<QWidget*> champs)
{
    // Each widget is only disabled, not cleared. Every pointer in the list must be non-null, so
    // the fields must already exist.
    for (QWidget* w : champs)
        w->setEnabled(false);
}

station::Ligne_QSO ligneDesChamps(const Carnet& c, const QString& fin, int activite)
{
    station::Ligne_QSO l;
    l.Date_QSO = c.Date_A->text();
    l.Indicatif_QSO = c.Indicatif_A->text();
    l.Heure_Debut = c.Debut_A->text();
    // The end time is taken from the caller, not from Fin_A, so the caller decides which time
    // closes the QSO.
    l.Heure_Fin = fin;
    l.Departement_QSO = c.Depart_A->text();
    // The locator is written only from 50 MHz up.
    l.Locator_QSO = station::estBandeHF(c.Bande_A->currentText()) ? QString() : c.Locator_A->text();
    // Band and mode are read as the combo's current text, so a value typed that is not in the list
    // is written exactly as typed.
    l.Bande_QSO = c.Bande_A->currentText();
    l.Mode_QSO = c.Mode_A->currentText();
    l.RST_Envoye = c.RSTE_A->text();
    l.RST_Recu = c.RSTR_A->text();
    l.QTH_QSO = c.QTH_A->text();
    l.Prenom_QSO = c.Prenom_A->text();
    // Every record made here starts with Etat_QSL "1"; the QSL fields of the window are not read.
    l.Etat_QSL = QStringLiteral("1");
    l.Distance_QSO = c.Distance_A->text();
    l.Azimut_QSO = c.Azimut_A->text();
    // The activity comes in as an index and is stored as its decimal text: 3 becomes "3".
    l.Numero_Activite = QString::number(activite);
    l.Remarques_QSO = c.Remarques_A->text();
    return l;
}

void refuserChampTropLong(Carnet& c, const station::ChampTropLong& e)
{
    // The column's width is the maximum quoted to the operator: a 12-character value in a 10-wide
    // column shows "(10 maxi)".
    const station::Colonne col = station::colonne(e.champ);
    message(QStringLiteral("Attention trop de caracteres pour %1 (%2 maxi) : \"%3\".\r\nLe QSO n'est pas enregistré.")
                .arg(station::nomChamp(e.champ))
                .arg(col.largeur)
                .arg(e.valeur));
    // The field is reopened, coloured and focused only when it has a widget; otherwise the
    // operator gets the message alone.
    if (QWidget* w = controleDuChamp(c, e.champ)) {
        w->setEnabled(true);
        Couleurs_Etat::colorer(w, Couleurs_Etat::aRemplir());
        w->setFocus();
    }
}

void refuserIndicatif(Carnet& c, const QString& texte)
{
    // An empty callsign gets its own message; any other text is quoted back with the hint to
    // confirm it by Enter.
    if (texte.isEmpty())
        message(QStringLiteral("Attention vous devez entrer un indicatif\r\nLe QSO n'est pas enregistré."));
    else
        message(QStringLiteral("Attention l'indicatif %1 n'a pas été validé (touche Entrée dans l'indicatif)\r\n"
                               "Le QSO n'est pas enregistré.")
                    .arg(texte));
    // Enabled before setFocus, since a disabled widget cannot take the focus.
    c.Indicatif_A->setEnabled(true);
    Couleurs_Etat::colorer(c.Indicatif_A, Couleurs_Etat::aRemplir());
    c.Indicatif_A->setFocus();
}

bool modeVerifie(Carnet& c)
{
    // The text is trimmed first, so a mode of spaces is refused like an empty one.
    if (!c.Mode_A->currentText().trimmed().isEmpty())
        return true;
    message(Carnet::Mode_Vide + QStringLiteral("\r\nLe QSO n'est pas enregistré."));
    c.Mode_A->setEnabled(true);
    Couleurs_Etat::colorer(c.Mode_A, Couleurs_Etat::aRemplir());
    c.Mode_A->setFocus();
    // false tells the caller to stop the save; the mode field is already reopened and focused for
    // the operator.
    return false;
}

} // namespace champs

void Carnet::remiseAZeroSaisie()
{
    auto& p = Prog();
    NB_Debug->setText(QStringLiteral("13"));
    remettreBandeSaisie();
    remettreModeSaisie();

    Indicatif_A->clear();
    Depart_A->clear();
    Locator_A->clear();
    Mode_A->setEnabled(false);
    if (Mnu_Auto_Oui->isChecked())
        Date_A->clear();  // a date typed by hand stays for the next QSO

    choisirItem(Activ_A, Lit_Station_Entier(Cles_Registre::Activite, 0, -1, Activ_A->count() - 1));
    Activ_A->setEnabled(false);

    Debut_A->clear();
    Fin_A->clear();
    // Both reports go back to "59", the value creerChampsSaisie gives them, and stay closed until
    // the entry chain opens them.
    RSTR_A->setText(QStringLiteral("59"));
    RSTE_A->setText(QStringLiteral("59"));
    RSTR_A->setEnabled(false);
    RSTE_A->setEnabled(false);
    Prenom_A->clear();
    QTH_A->clear();
    Distance_A->clear();
    Azimut_A->clear();
    Remarques_A->clear();
    Label5->setText(QStringLiteral("Indicatif"));
    // The number the next QSO gets, after an edit as after a new QSO.
    champs::afficherNumeroSuivant(*this);

    p.Oublier_QSO_En_Cours();

    Couleurs_Etat::colorer(Bande_A, Couleurs_Etat::rempli());
    Couleurs_Etat::colorer(Depart_A, Couleurs_Etat::rempli());
    // Only the callsign is reopened and focused; the other fields were left as the entry chain
    // closed them.
    Indicatif_A->setEnabled(true);
    Indicatif_A->setFocus();
    Couleurs_Etat::colorer(Indicatif_A, Couleurs_Etat::aRemplir());
}
