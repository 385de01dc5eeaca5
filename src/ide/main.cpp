#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "ide/FajlMuveletek.h"
#include "ide/Forditas.h"
#include "ide/Keret.h"
#include "ide/KepernyokepKeszito.h"

int main(int argc, char** argv) {
  // Answered before Qt starts, so it works without a display.
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("brevio %s\n", BREVIO_VERSION);
    return 0;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("Brevio");
  QtForditasBetoltes(app);
  QStringList args = QApplication::arguments().mid(1);

  // Hidden options for the documentation and measurements:
  //   --screenshots DIR PROJECT [FAULTY [THEME]]   save the IDE's screenshots into DIR and quit
  //   --startup-time              print the milliseconds to the first painted window and quit
  if (args.size() >= 3 && args[0] == QLatin1String("--screenshots")) 
    return KepernyokepekKeszitese(args[1], args[2], args.value(3), args.value(4));
  const bool meres = !args.isEmpty() && args[0] == QLatin1String("--startup-time");
  if (meres) args.removeFirst();

  // A project file argument (from a file manager, the desktop entry or a
  // script) is opened after start-up; a folder or a .dta file keeps its
  // meaning for the start-up itself.
  QString projekt;
  if (!args.isEmpty() && args.first().endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) &&
      !QFileInfo(args.first()).isDir())
    projekt = QFileInfo(args.takeFirst()).absoluteFilePath();

  TKeretForm keret(args);
  keret.show();
  if (!projekt.isEmpty()) ProjektCsere(keret, projekt);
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
