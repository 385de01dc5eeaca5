#pragma once
// "Fájl → Példák": the example projects installed with the program. The chosen
// one is copied, with the data files of the examples folder, into the user's
// own folder and the copy is opened, so the installed original stays as it is.
#include <QDialog>
#include <QString>
#include <QList>
#include <QStringList>

class QListWidget;
class QLabel;
class TKeretForm;

// The examples folder: beside an installed program (../share/brevio/examples)
// or in a build tree (a link there to the sources' examples). Empty when none exists.
QString PeldaMappa();

// The folder the copies go to: Dokumentumok/Brevio (the home folder when the
// system names no documents folder).
QString PeldaCelMappa();

// The example projects of the folder (file names, sorted), and the first
// comment of a project's main program, its short description.
QStringList PeldaProjektek(const QString& mappa);
QString PeldaLeiras(const QString& projektFajl);

// The course (tananyag.json of the folder): its groups in order, each with
// its project files; projects it does not list follow in a group "Egyéb".
struct TPeldaCsoport {
  QString Cim;
  QStringList Fajlok;
};
QList<TPeldaCsoport> PeldaTananyag(const QString& mappa);
// The Hungarian title of an example: the "cim" of its assignment
// (feladatok/NAME/feladat.json), else its file name without extension.
QString PeldaCim(const QString& mappa, const QString& projektFajl);

// Copies the project nev (a file of mappa) into cel under a name not yet used
// there (nev, nev_2.txt, ...), every data file of mappa that cel does not
// hold yet, and the example's assignment (feladatok/NAME) when cel has none. Returns the copy's path, empty on failure (hiba says why).
QString PeldaMasolas(const QString& mappa, const QString& nev, const QString& cel, QString* hiba = nullptr);

class TPeldakForm : public QDialog {
  Q_OBJECT
 public:
  explicit TPeldakForm(const QString& mappa, QWidget* szulo = nullptr);
  QListWidget* lbPeldak = nullptr;
  QLabel* lbLeiras = nullptr;
  // Makes the example of that file name the chosen one; false when not listed.
  bool Kivalasztas(const QString& fajl);
  // The chosen file name, empty when none.
  QString Valasztott() const;

 private:
  QString mappa_;
};

// The command: choose, copy, open (after the save question).
void PeldakParancs(TKeretForm& k);
