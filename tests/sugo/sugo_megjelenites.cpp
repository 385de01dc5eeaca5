// Prints, as JSON, every compiled-in help page as the help window's engine
// reads it (QTextDocument over the qrc:/sugo/ resource, as TSugoTartalom
// does): its plain text, the anchors and links that survived the parsing, and
// whether the contents list it. The help_pages test compares this with the
// page sources read by a real HTML parser.
//   sugo_megjelenites              the JSON, on standard output
//   sugo_megjelenites PAGE FILE    a picture (PNG) of the help window at PAGE
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextBlock>
#include <QTextDocument>
#include <cstdio>

#include "ide/SugoAblak.h"

namespace {

QJsonObject Oldal(const QString& html) {
  QTextDocument d;
  d.setHtml(html);
  QJsonArray nevek, linkek;
  for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      if (!f.isAnchor()) continue;
      for (const QString& n : f.anchorNames()) nevek.append(n);
      if (!f.anchorHref().isEmpty()) linkek.append(f.anchorHref());
    }
  return {{"text", d.toPlainText()}, {"names", nevek}, {"hrefs", linkek}};
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc == 3) {
    TSugoAblak a;
    a.resize(1100, 720);
    a.show();
    a.Megnyitas(TSugoTartalom::Url(QString::fromLocal8Bit(argv[1])));
    QCoreApplication::processEvents();
    return a.grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 2;
  }
  QJsonObject oldalak;
  for (const QString& fajl : QDir(QStringLiteral(":/sugo")).entryList({QStringLiteral("*.html")}, QDir::Files)) {
    QFile f(QStringLiteral(":/sugo/") + fajl);
    if (!f.open(QIODevice::ReadOnly)) return 2;
    oldalak.insert(fajl, Oldal(QString::fromUtf8(f.readAll())));
  }
  QJsonArray tartalom;
  for (const auto& o : TSugoTartalom::Peldany().Oldalak) tartalom.append(o.Fajl);
  const QByteArray ki = QJsonDocument(QJsonObject{{"pages", oldalak}, {"contents", tartalom}}).toJson();
  std::fwrite(ki.constData(), 1, static_cast<size_t>(ki.size()), stdout);
  return 0;
}
