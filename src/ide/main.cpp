#include <QApplication>

#include "ide/Keret.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Brevio");
  TKeretForm keret;
  keret.show();
  return app.exec();
}
