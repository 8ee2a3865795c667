/*
 * Holds the QSO list as the log's bytes with a table of row offsets, and serves rows to views by
 * decoding a record only when asked. Every change goes through changer. It first hands the writer
 * the pieces of the log as it will be, then edits bytes and offsets between the model's row
 * signals, or with dataChanged for a one-row replacement. inserer, remplacer and supprimer then
 * emit journalReecrit. Lookups by item read the number at the item's start and go straight to that
 * row.
 */
#include "station/Modele_Liste_QSO.h"

#include "platform/Ansi.h"
#include "station/Ligne_QSO.h"

#include <algorithm>

namespace {

constexpr qsizetype kFinLigne = 2;  // CR LF

// The bytes of the record `ligne` followed by CR LF.
QByteArray ligneFichier(QStringView ligne)
{
    QByteArray octets;
    octets.reserve(ligne.size() + kFinLigne);
    plateforme::ajouterAnsi(octets, ligne);
    octets.append("\r\n", kFinLigne);
    return octets;
}

} // namespace

Modele_Liste_QSO::Modele_Liste_QSO(QObject* parent) : QAbstractListModel(parent) {}

int Modele_Liste_QSO::rowCount(const QModelIndex& parent) const
{
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : nombre();
}

QModelIndex Modele_Liste_QSO::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || row >= nombre() || column != 0 || parent.isValid())
        return QModelIndex();
    return createIndex(row, 0);
}

QVariant Modele_Liste_QSO::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= nombre())
        return QVariant();
    const QByteArrayView ligne = ligneAnsi(index.row());
    return plateforme::depuisAnsi(ligne.data(), ligne.size());
}

QByteArrayView Modele_Liste_QSO::ligneAnsi(int rang) const
{
    if (rang < 0 || rang >= nombre())
        return {};
    const qsizetype debut = debuts_.at(rang);
    // The CR LF is left out. With debuts_ {0, 52, 110}, row 1 is the 56 bytes from 52.
    return QByteArrayView(octets_.constData() + debut, debuts_.at(rang + 1) - kFinLigne - debut);
}

QString Modele_Liste_QSO::item(int rang) const
{
    if (rang < 0 || rang >= nombre())
        return QString();
    // Rows are 0-based, but the number shown in the item starts at 1.
    return station::itemListeAnsi(rang + 1, ligneAnsi(rang));
}

QStringList Modele_Liste_QSO::items() const
{
    QStringList tous;
    tous.reserve(nombre());
    for (int i = 0; i < nombre(); ++i)
        tous.append(item(i));
    return tous;
}

bool Modele_Liste_QSO::champEgal(int rang, int colonne, int largeur, QStringView valeur) const
{
    const QByteArrayView ligne = ligneAnsi(rang);
    // List columns count the number and blank in front of the record, so that prefix is taken off.
    // A field starting inside it, or wider than the buffer, is compared on the whole decoded item
    // instead.
    const qsizetype debut = colonne - 1 - station::DecalageListe;
    constexpr qsizetype kLargeurMax = 64;
    if (debut < 0 || largeur > kLargeurMax)
        return QStringView(item(rang)).mid(colonne - 1, largeur).trimmed() == valeur;
    // Past the end of the record the field is blank, so only an empty value matches.
    if (debut >= ligne.size())
        return valeur.isEmpty();
    const qsizetype n = std::min<qsizetype>(largeur, ligne.size() - debut);
    char16_t texte[kLargeurMax];
    plateforme::decoderAnsi(ligne.data() + debut, n, texte);
    // decoderAnsi writes one character per byte here, so the first n characters of `texte` hold
    // the field.
    return QStringView(texte, n).trimmed() == valeur;
}

int Modele_Liste_QSO::rangItem(const QString& item) const
{
    if (item.size() < station::DecalageListe)
        return -1;
    const int rang = rangDeCle(item, item.size());
    // The length check makes the match exact. rangDeCle compares only the item's length, so a
    // longer stored record would otherwise pass.
    return rang >= 0 && ligneAnsi(rang).size() + station::DecalageListe == item.size() ? rang : -1;
}

int Modele_Liste_QSO::rangDeCle(QStringView cle, qsizetype longueur) const
{
    bool lu = false;
    // The number is read from the first LargeurNumero characters and trimmed: a number of 12 gives
    // row 11. Text that is not a number gives -1.
    const int rang = cle.left(station::LargeurNumero).trimmed().toInt(&lu) - 1;
    if (!lu || rang < 0 || rang >= nombre())
        return -1;
    return QStringView(item(rang)).left(longueur) == cle.left(longueur) ? rang : -1;
}

void Modele_Liste_QSO::charger(Lignes_Journal lignes)
{
    beginResetModel();
    octets_ = std::move(lignes.octets);
    debuts_ = std::move(lignes.debuts);
    endResetModel();
}

void Modele_Liste_QSO::vider()
{
    charger(Lignes_Journal());
}

void Modele_Liste_QSO::ajouter(QStringView ligne)
{
    // The log already holds this line, so nothing is written and journalReecrit is not emitted.
    const int rang = nombre();
    beginInsertRows(QModelIndex(), rang, rang);
    octets_.append(ligneFichier(ligne));
    debuts_.append(octets_.size());
    endInsertRows();
}

void Modele_Liste_QSO::changer(int rang, int retirees, const QByteArray* ligne, const Ecriture& ecrire)
{
    // The log is written from the pieces of the list as it will be: no second copy of the log.
    const qsizetype debut = debuts_.at(rang);
    const qsizetype fin = debuts_.at(rang + retirees);
    const QByteArrayView tout(octets_);
    // The write comes before any change: if it throws, the bytes, the offsets and the views are
    // untouched.
    ecrire({tout.first(debut), ligne ? QByteArrayView(*ligne) : QByteArrayView(), tout.sliced(fin)});

    const int ajoutees = ligne ? 1 : 0;
    const qsizetype longueur = ligne ? ligne->size() : 0;
    // Replacing a 60-byte line with a 58-byte one gives -2, and every later offset moves down by
    // 2.
    const qsizetype ecart = longueur - (fin - debut);
    const auto decaler = [&](qsizetype depuis) {
        for (qsizetype i = depuis; i < debuts_.size(); ++i)
            debuts_[i] += ecart;
    };
    // A one-row replacement keeps the row count, so only dataChanged is sent.
    if (retirees == 1 && ajoutees == 1) {
        octets_.replace(debut, fin - debut, *ligne);
        decaler(rang + 1);
        Q_EMIT dataChanged(index(rang), index(rang), {Qt::DisplayRole});
        return;
    }
    if (retirees > 0)
        beginRemoveRows(QModelIndex(), rang, rang + retirees - 1);
    else
        beginInsertRows(QModelIndex(), rang, rang);
    octets_.replace(debut, fin - debut, ligne ? QByteArrayView(*ligne) : QByteArrayView());
    debuts_.remove(rang, retirees);
    // The new row starts where the removed range began. Offsets after it move by ecart: inserting
    // 50 bytes at row 2 puts `debut` at index 2 and adds 50 to index 3 onward.
    if (ajoutees > 0)
        debuts_.insert(rang, debut);
    decaler(rang + ajoutees);
    if (retirees > 0)
        endRemoveRows();
    else
        endInsertRows();
}

void Modele_Liste_QSO::inserer(int rang, QStringView ligne, const Ecriture& ecrire)
{
    const QByteArray octets = ligneFichier(ligne);
    // An out-of-range row is clamped, so the line goes first or last.
    changer(std::clamp(rang, 0, nombre()), 0, &octets, ecrire);
    Q_EMIT journalReecrit();
}

void Modele_Liste_QSO::remplacer(int rang, QStringView ligne, const Ecriture& ecrire)
{
    const QByteArray octets = ligneFichier(ligne);
    changer(rang, 1, &octets, ecrire);
    Q_EMIT journalReecrit();
}

void Modele_Liste_QSO::supprimer(int rang, const Ecriture& ecrire)
{
    changer(rang, 1, nullptr, ecrire);
    Q_EMIT journalReecrit();
}

void Modele_Liste_QSO::reecrire(const Ecriture& ecrire)
{
    // The whole list as a single piece, with no row change and so no row signal.
    ecrire({QByteArrayView(octets_)});
    Q_EMIT journalReecrit();
}
