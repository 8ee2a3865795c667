#pragma once
// What the two QSL windows share: the columns of a list item they read, their common heading,
// and the main window brought up to date after a recording.
#include <QString>

class Fenetre_Chargee;
class QGroupBox;
class QLabel;
class QVBoxLayout;

namespace qsl::fenetres {

// List columns of a `Ligne_Liste_QSO`.
QString dateQSO(const QString& item);
QString indicatifQSO(const QString& item);
QString departementQSO(const QString& item);
QString etatQSL(const QString& item);
QString dateEnvoi(const QString& item);
QString dateReception(const QString& item);

// A label named `nom`, placed by the layout that takes it.
QLabel* etiquette(const char* nom, const QString& texte = QString());
// A window of its own titled `titre`: its layout, opened by the frame `Frame1` that holds the
// centred heading `Label2`.
QVBoxLayout* disposerSousEntete(Fenetre_Chargee* fenetre, const QString& titre, const QString& entete,
                                QGroupBox*& Frame1, QLabel*& Label2);
// After a recording: department view of the grid, the list reloaded from the log, its last
// line selected.
void rafraichirCarnet();

} // namespace qsl::fenetres
