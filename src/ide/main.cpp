#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "ide/Forditas.h"
#include "ide/Keret.h"
#include "ide/KepernyokepKeszito.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Brevio");
  QtForditasBetoltes(app);
  QStringList args = QApplication::arguments().mid(1);

  // Hidden options for the documentation and measurements:
  //   --screenshots DIR PROJECT [FAULTY]   save the IDE's screenshots into DIR and quit
  //   --startup-time              print the milliseconds to the first painted window and quit
  if (args.size() >= 3 && args[0] == QLatin1String("--screenshots")) 
    return KepernyokepekKeszitese(args[1], args[2], args.value(3));
  const bool meres = !args.isEmpty() && args[0] == QLatin1String("--startup-time");
  if (meres) args.removeFirst();

  TKeretForm keret(args);
  keret.show();
  if (meres) {
    auto* ora = new QTimer(&keret);
    QObject::connect(ora, &QTimer::timeout, &keret, [&keret] {
      if (keret.ElsoMegjelenesMs() < 0) return;
      std::printf("%lld\n", static_cast<long long>(keret.ElsoMegjelenesMs()));
      std::fflush(stdout);
      QApplication::exit(0);
    });
    ora->start(1);
  }
  return app.exec();
}
