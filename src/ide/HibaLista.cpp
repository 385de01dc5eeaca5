/*
 * Turns the error lists left by the last syntax check into a clickable tree and leads from an
 * entry back to its place in the window. Feltoltes gathers the entries into bejegyzesek_ and
 * builds one top-level row for each in the same order, so a row's index is also its entry's index;
 * the click, Enter and F1 handlers depend on this. Hints come from IdeTipp and hang as child rows,
 * which TippTordeles wraps again whenever the room for them changes. HibaHelyMutatas takes the
 * THibaHely an entry carries and brings that place to the front.
 */
#include "ide/HibaLista.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeySequence>
#include <QStyle>
#include <QTreeWidget>

#include "felulet/Kodolas.h"
#include "ide/Keret.h"
#include "ide/Szerkeszto.h"
#include "ide/ValtozokRacs.h"
#include "futtatas/Futtato.h"
#include "projekt/Projekt.h"

namespace {

// An error text as the boxes show it: internal codes to UTF-8, CHR(1) as a
// double quote, line breaks as blanks.
QString Szoveg(const std::string& belso) {
  QString s = QString::fromStdString(BelsoToUtf8(belso));
  s.replace(QChar(1), QLatin1Char('"'));
  s.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  // A CR LF pair has become two blanks by now; simplified() reduces such runs to one, so
  // TippTordeles can split on single blanks without getting empty words.
  return s.simplified();
}

}  // namespace

THibaLista::THibaLista(QWidget* parent) : QDockWidget(QStringLiteral("Hibák"), parent) {
  setObjectName("HibaLista");
  Lista = new QTreeWidget(this);
  Lista->setObjectName("HibaListaFa");
  Lista->setRootIsDecorated(false);
  // Hint rows are broken into lines to the description's width, so rows
  // differ in height.
  connect(Lista->header(), &QHeaderView::sectionResized, this, [this](int oszlop) {
    // Only the first two columns matter here: the last one stretches over whatever they leave.
    if (oszlop < 2) TippTordeles();
  });
  // When the pane itself is resized the first two columns keep their widths, so eventFilter has to
  // watch the viewport for that case.
  Lista->viewport()->installEventFilter(this);
  Lista->setIndentation(0);
  Lista->setColumnCount(3);
  Lista->setHeaderLabels({QStringLiteral("Hely"), QStringLiteral("Sor"), QStringLiteral("Leírás")});
  Lista->header()->setStretchLastSection(true);
  Lista->setAlternatingRowColors(true);
  setWidget(Lista);
  auto valasztas = [this](QTreeWidgetItem* it) {
    if (it && it->parent()) it = it->parent();  // a hint row stands for its message
    const int i = it ? Lista->indexOfTopLevelItem(it) : -1;
    if (i >= 0 && i < Db()) emit Ugras(Hely(i));
  };
  connect(Lista, &QTreeWidget::itemClicked, this, valasztas);
  connect(Lista, &QTreeWidget::itemActivated, this, valasztas);

  // The help of the current entry's message: F1 in the list, or its popup.
  auto sugo = new QAction(QStringLiteral("&Súgó az üzenethez"), Lista);
  sugo->setObjectName("HibaListaSugo");
  sugo->setShortcut(QKeySequence(Qt::Key_F1));
  // F1 acts only while the list itself has the focus, so the key stays free for other widgets.
  sugo->setShortcutContext(Qt::WidgetShortcut);
  Lista->addAction(sugo);
  Lista->setContextMenuPolicy(Qt::ActionsContextMenu);
  connect(sugo, &QAction::triggered, this, [this] {
    QTreeWidgetItem* it = Lista->currentItem();
    if (it && it->parent()) it = it->parent();
    const int i = it ? Lista->indexOfTopLevelItem(it) : -1;
    if (i >= 0 && i < Db()) emit SugoKell(Uzenet(i));
  });
}

std::string IdeTipp(TProjekt& p, const TFuttato* f, TTippHely hely, int modul, int sor, const std::string& uzenet) {
  if (!p.Program.Beall.Tippek || p.Program.Futtato || uzenet.empty()) return {};
  // A run-time error is recognised by its module and by how the message begins; the line number is
  // not compared. Other messages of that module, and calls with f null, go on to Tipp.
  if (f && hely == TTippHely::Kod && modul == f->FutHibaKodIndex && !f->FutasiHiba.empty() &&
      uzenet.rfind(B("Futási hiba"), 0) == 0)
    return f->FutasiTipp;
  return Tipp(p, {uzenet, hely, modul, sor, nullptr});
}

void THibaLista::Feltoltes(TProjekt& p, const TFuttato* f) {
  std::vector<TBejegyzes> uj;
  if (p.Program.VoltSzintEll) {
    auto szoveges = [&](const std::vector<std::string>& l, THibaHely::TFajta f, const QString& hol, TTippHely th) {
      for (size_t i = 0; i < l.size(); ++i)
        if (!l[i].empty())
          uj.push_back({{f, 0, static_cast<int>(i)}, hol, Szoveg(l[i]), Szoveg(IdeTipp(p, nullptr, th, 0, static_cast<int>(i), l[i])), false});
    };
    // Constants and types belong to the whole project, so their entries carry module 0. They are
    // asked for hints without the interpreter, since only a code line can hold the run-time error.
    szoveges(p.Program.KonstHibak, THibaHely::Konstansok, QStringLiteral("Konstansok"), TTippHely::Konstans);
    szoveges(p.Program.TipusHibak, THibaHely::Tipusok, QStringLiteral("Típusok"), TTippHely::Tipus);
    for (int m = 0; m < p.ModulDb(); ++m) {
      const TModulProgram& mod = p.Program.Modulok[m];
      const QString nev = QString::fromStdString(p.ModulNev(m));
      // Row 0 of the table errors is the header row.
      for (size_t i = 1; i < mod.ValtHibak.size(); ++i)
        if (!mod.ValtHibak[i].empty())
          uj.push_back({{THibaHely::Racs, m, static_cast<int>(i)}, nev + QStringLiteral(" (Változók)"),
                        Szoveg(mod.ValtHibak[i]),
                        Szoveg(IdeTipp(p, f, TTippHely::Tablazat, m, static_cast<int>(i), mod.ValtHibak[i])), false});
      // The two lists may differ in length: with 3 errors and 5 messages stored, i runs to 4 and
      // rows 3 and 4 can only give warnings. Hence each access below checks its own list's size.
      const size_t db = std::max(mod.UtHibak.size(), mod.UtUzenetek.size());
      for (size_t i = 0; i < db; ++i) {
        const bool hiba = i < mod.UtHibak.size() && !mod.UtHibak[i].empty();
        // An error hides a warning on the same line, so a line gives at most one entry.
        const bool figy = !hiba && i < mod.UtUzenetek.size() && !mod.UtUzenetek[i].empty();
        if (hiba || figy) {
          const std::string& u = hiba ? mod.UtHibak[i] : mod.UtUzenetek[i];
          uj.push_back({{THibaHely::Kod, m, static_cast<int>(i)}, nev, Szoveg(u),
                        Szoveg(IdeTipp(p, f, TTippHely::Kod, m, static_cast<int>(i), u)), figy});
        }
      }
    }
  }
  // The comparison covers place, texts, hint and warning flag. An unchanged list leaves the tree
  // alone, which keeps its current row and scroll position.
  if (uj == bejegyzesek_) return;
  bejegyzesek_ = std::move(uj);
  Lista->clear();
  const QIcon hibaIkon = style()->standardIcon(QStyle::SP_MessageBoxCritical);
  const QIcon figyIkon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
  const QIcon tippIkon = style()->standardIcon(QStyle::SP_MessageBoxInformation);
  QList<QTreeWidgetItem*> elemek;
  for (const TBejegyzes& b : bejegyzesek_) {
    const bool sor = b.Hely.Fajta != THibaHely::Racs;
    auto* it = new QTreeWidgetItem({b.Modul, QString::number(sor ? b.Hely.Sor + 1 : b.Hely.Sor), b.Szoveg});
    it->setIcon(0, b.Figyelmeztetes ? figyIkon : hibaIkon);
    it->setToolTip(2, b.Tipp.isEmpty() ? b.Szoveg : b.Szoveg + QLatin1Char('\n') + b.Tipp);
    if (!b.Tipp.isEmpty()) {
      // The hint in a row of its own under the message, wrapped in the
      // description's column so that it can be read whole.
      auto* t = new QTreeWidgetItem(it);
      // The unbroken hint is kept beside the visible text, because TippTordeles overwrites the
      // latter with line breaks and must start from the original each time.
      t->setData(2, Qt::UserRole, b.Tipp);
      t->setText(2, b.Tipp);
      t->setIcon(2, tippIkon);
      t->setToolTip(2, b.Szoveg + QLatin1Char('\n') + b.Tipp);
      t->setForeground(2, palette().color(QPalette::PlaceholderText));
    }
    elemek << it;
  }
  Lista->addTopLevelItems(elemek);
  Lista->expandAll();
  // The new rows hold unbroken hints even if the width is the same as last time; without this flag
  // TippTordeles would return early and leave them on one line.
  ujTippek_ = true;
  TippTordeles();
  // If fitting these columns changes their widths, sectionResized wraps the hints once more to the
  // final width.
  Lista->resizeColumnToContents(0);
  Lista->resizeColumnToContents(1);
}

bool THibaLista::eventFilter(QObject* o, QEvent* e) {
  if (o == Lista->viewport() && e->type() == QEvent::Resize) TippTordeles();
  return QDockWidget::eventFilter(o, e);
}

void THibaLista::TippTordeles() {
  const QFontMetrics fm(Lista->font());
  // The icon and the item's margins take their part of the column.
  const int oszlop = Lista->viewport()->width() - Lista->columnWidth(0) - Lista->columnWidth(1);
  // With a viewport of 600, columns of 120 and 50, an icon of 16 and a margin of 2, the text gets
  // 430 - 16 - 16 - 4 = 394 pixels. The floor of 160 keeps a very narrow pane from breaking hints
  // into slivers.
  const int szelesseg = std::max(160, oszlop - Lista->iconSize().width() - 16 -
                                          2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin));
  if (szelesseg == tordelesSzelesseg_ && !ujTippek_) return;
  tordelesSzelesseg_ = szelesseg;
  ujTippek_ = false;
  for (int i = 0; i < Lista->topLevelItemCount(); ++i) {
    QTreeWidgetItem* it = Lista->topLevelItem(i);
    for (int c = 0; c < it->childCount(); ++c) {
      QTreeWidgetItem* t = it->child(c);
      QStringList sorok;
      QString sor;
      for (const QString& szo : t->data(2, Qt::UserRole).toString().split(QLatin1Char(' '))) {
        const QString proba = sor.isEmpty() ? szo : sor + QLatin1Char(' ') + szo;
        // Words are added while the line still fits. An empty line accepts any word, so one wider
        // than the column stands alone and is not cut.
        if (!sor.isEmpty() && fm.horizontalAdvance(proba) > szelesseg) {
          sorok << sor;
          sor = szo;
        } else {
          sor = proba;
        }
      }
      if (!sor.isEmpty()) sorok << sor;
      const QString szoveg = sorok.join(QLatin1Char('\n'));
      if (t->text(2) != szoveg) t->setText(2, szoveg);
    }
  }
}

void HibaHelyMutatas(TKeretForm& k, const THibaHely& h) {
  switch (h.Fajta) {
    case THibaHely::Konstansok:
    case THibaHely::Tipusok: {
      // Page 0 holds the constants, page 1 the types, and module m's grid is page m + 2, so the
      // main program's grid is page 2.
      k.Adatszerkezet->setCurrentIndex(h.Fajta == THibaHely::Konstansok ? 0 : 1);
      TSzerkeszto* sz = h.Fajta == THibaHely::Konstansok ? k.KonstansLeirasok : k.TipusLeirasok;
      // The text may have become shorter since the check; a line past its end leaves the caret
      // where it is.
      if (h.Sor < sz->SorDb()) sz->KurzorSorra(h.Sor);
      break;
    }
    case THibaHely::Racs:
      if (TValtozokRacs* r = k.ValtozokRacs(h.Modul)) {
        k.Adatszerkezet->setCurrentIndex(h.Modul + 2);
        r->AktSorBeallit(h.Sor);
        r->setFocus();
      }
      break;
    case THibaHely::Kod:
      k.KodSorMutatas(h.Modul, h.Sor);
      break;
  }
}
