/*
 * Shows evaluation steps as a two-level tree below a title: an expression is a bold top row and
 * its later steps are the child rows. Frissites and KijeloltMutatas each choose a title and the
 * rows, and both fill the tree through Feltoltes, which discards the earlier contents, so the
 * latest call decides what is seen.
 */
#include "ide/KifLepesekPanel.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "futtatas/Futtato.h"
#include "futtatas/LepesElonezet.h"
#include "projekt/Projekt.h"
#include "utasitas/Utasitas.h"

TKifLepesekPanel::TKifLepesekPanel(QWidget* parent) : QDockWidget(QStringLiteral("Kifejezés lépései"), parent) {
  setObjectName("KifLepesekPanel");
  auto* doboz = new QWidget(this);
  auto* elrendezes = new QVBoxLayout(doboz);
  elrendezes->setContentsMargins(2, 2, 2, 2);
  elrendezes->setSpacing(2);
  Cim = new QLabel(doboz);
  Cim->setObjectName("KifLepesekCim");
  Cim->setTextFormat(Qt::PlainText);
  Cim->setWordWrap(true);
  Fa = new QTreeWidget(doboz);
  Fa->setObjectName("KifLepesekFa");
  Fa->setHeaderHidden(true);
  Fa->setColumnCount(1);
  Fa->setRootIsDecorated(false);
  // Long notes (a call's result, an error) wrap in the narrow pane.
  Fa->setUniformRowHeights(false);
  Fa->setWordWrap(true);
  // A row's text can also be read in its tooltip, which Feltoltes sets.
  Fa->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Fa->header()->setStretchLastSection(true);
  Fa->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Fa->setIndentation(16);
  elrendezes->addWidget(Cim);
  elrendezes->addWidget(Fa, 1);
  setWidget(doboz);
}

void TKifLepesekPanel::Feltoltes(const std::vector<TKifLepesSor>& sorok) {
  Fa->clear();
  for (const TKifLepesSor& k : sorok) {
    const auto& lepesek = k.Lepesek.Sorok();
    // An expression without steps gets no row; front() below needs at least one.
    if (lepesek.empty()) continue;
    // The expression as written heads its rows; the rewrites follow.
    auto* fej = new QTreeWidgetItem(Fa, {QString::fromStdString(lepesek.front().Szoveg)});
    QFont f = fej->font(0);
    f.setBold(true);
    fej->setFont(0, f);
    fej->setToolTip(0, fej->text(0));
    // Step 0 is already the heading, so three steps give a heading and two child rows.
    for (size_t i = 1; i < lepesek.size(); ++i) {
      const TKifLepes& l = lepesek[i];
      QString szoveg = QString::fromStdString(l.Szoveg);
      auto* e = new QTreeWidgetItem(fej);
      switch (l.Fajta) {
        case TKifLepesFajta::Atiras: e->setText(0, QStringLiteral("→ ") + szoveg); break;
        case TKifLepesFajta::Hivas: {
          e->setText(0, QStringLiteral("↳ ") + szoveg);
          QFont d = e->font(0);
          d.setItalic(true);
          e->setFont(0, d);
          break;
        }
        case TKifLepesFajta::Hiba:
          e->setText(0, QStringLiteral("Hiba: ") + szoveg);
          e->setForeground(0, QColor(Qt::red));
          break;
      }
      // The tooltip has the bare text, without the arrow or the error prefix.
      e->setToolTip(0, szoveg);
    }
  }
  // Top rows have no expand arrow in this tree, so they are opened here.
  Fa->expandAll();
}

void TKifLepesekPanel::Frissites(TFuttato& f) {
  // Outside step mode, or without a current statement, the pane is emptied so that no old steps
  // remain.
  const TUtasitas* u = f.Fut && f.LepesenkentFut ? f.AktUtasitas() : nullptr;
  if (!u) {
    Cim->clear();
    Fa->clear();
    return;
  }
  const TProjekt& p = f.P;
  QString cim = QString::fromStdString(p.ModulNev(f.AktUtKodIndex)) + QStringLiteral(", %1. sor").arg(u->Sor + 1);
  const auto& kod = p.Forras.Modulok[f.AktUtKodIndex].Kod;
  if (u->Sor >= 0 && u->Sor < static_cast<int>(kod.size()))
    cim += QStringLiteral(": ") + QString::fromStdString(kod[u->Sor]).trimmed();
  const auto sorok = AktUtasitasKifLepesei(f);
  // The title then says that there is nothing to evaluate, and Feltoltes still clears the old
  // rows.
  if (sorok.empty()) cim += QStringLiteral("\n(nincs kiértékelendő kifejezés)");
  Cim->setText(cim);
  Feltoltes(sorok);
}

// Does not look at the run's state, unlike Frissites; modul must be a valid module index.
void TKifLepesekPanel::KijeloltMutatas(TFuttato& f, int modul, const QString& kifejezes) {
  Cim->setText(QStringLiteral("Kijelölt kifejezés (%1)").arg(QString::fromStdString(f.P.ModulNev(modul))));
  Feltoltes({KijeloltKifLepesei(f, modul, kifejezes.toStdString())});
}
