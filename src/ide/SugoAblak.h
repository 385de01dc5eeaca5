#pragma once
// The built-in help ("Súgó"): Hungarian pages compiled in as resources under
// qrc:/sugo/, shown with their contents, an index of every topic and a
// full-text search. F1 opens it at the page of the keyword or standard
// function under the caret.
#include <QString>
#include <QUrl>
#include <QWidget>
#include <map>
#include <vector>

class QLineEdit;
class QListWidget;
class QTextBrowser;
class QTreeWidget;
class TProjekt;
class TSzerkeszto;

// The help's pages as read from the resources.
class TSugoTartalom {
 public:
  struct TFejezet {
    QString Horgony;  // the anchor's name
    QString Cim;
    int Szint = 2;    // 2 or 3, as the heading
  };
  struct TOldal {
    QString Fajl;     // e.g. "utasitasok.html"
    QString Cim;      // its first heading
    QString Szoveg;   // plain text, for the search
    std::vector<TFejezet> Fejezetek;
  };

  // Read once; the pages in the order the start page links them.
  static const TSugoTartalom& Peldany();
  explicit TSugoTartalom(const QString& gyoker);

  static QUrl Url(const QString& fajl, const QString& horgony = {});
  // The page and anchor of a keyword, standard function or key name, or of a
  // name given as an anchor; empty when the help has none.
  QUrl Kulcsszo(const QString& szo) const;
  // The entry of a message as the check or the run reported it (names and
  // numbers in place of the help's "…"); empty when the help has none.
  QUrl Uzenet(const QString& szoveg) const;
  // Pages whose text holds s (ignoring letter case), with the number of hits.
  std::vector<std::pair<const TOldal*, int>> Kereses(const QString& s) const;
  // Every heading of every page, sorted for the index: (title, target).
  std::vector<std::pair<QString, QUrl>> Targymutato() const;

  std::vector<TOldal> Oldalak;
  std::map<QString, QString> HorgonyOldal;  // anchor -> page file

 private:
  void OldalOlvasas(const QString& gyoker, const QString& fajl);
};

class TSugoAblak : public QWidget {
  Q_OBJECT
 public:
  explicit TSugoAblak(QWidget* szulo = nullptr);

  void Megnyitas(const QUrl& cel);
  void Kereses(const QString& s);
  // Offers an older help file (Brevio.chm) found beside the program.
  void ChmBeallitas(const QString& chm);

  QTreeWidget* tvTartalom = nullptr;
  QLineEdit* edTargymutato = nullptr;
  QListWidget* lbTargymutato = nullptr;
  QLineEdit* edKereses = nullptr;
  QListWidget* lbKereses = nullptr;
  QTextBrowser* Bongeszo = nullptr;

 private:
  void TargymutatoSzures(const QString& s);
  QString chm_;
  QString keresett_;
};

// The word under the caret of a code editor (empty when none).
QString SugoKulcsszo(const TSzerkeszto& sz);

// The error (or else the warning) recorded for line sor of module m, UTF-8;
// empty when none.
QString SugoSorUzenet(const TProjekt& p, int m, int sor);

// Opens (or raises) the help window of szulo at the entry of the message, else
// at the keyword's page, else, when the window is new, at the start page.
TSugoAblak* SugoMutat(QWidget* szulo, const QString& kulcsszo = {}, const QString& chm = {},
                      const QString& uzenet = {});
