#include "ide/ValtozokRacs.h"

#include <QMenu>

TValtozokRacs::TValtozokRacs(TProjekt& p, int modul, QWidget* parent)
    : QTableWidget(parent), p_(p), modul_(modul), menu_(new QMenu(this)) {}
TValtozokRacs::~TValtozokRacs() = default;
void TValtozokRacs::KornyezetBeallit(TKornyezet k) { k_ = std::move(k); }
void TValtozokRacs::Betoltes(const TTablazat&) {}
void TValtozokRacs::Kiolvasas(TTablazat&) const {}
void TValtozokRacs::HibaOszlopMutat(bool) {}
bool TValtozokRacs::UresSor(int) const { return true; }
QString TValtozokRacs::Cella(int, int) const { return {}; }
int TValtozokRacs::AktSor() const { return 1; }
void TValtozokRacs::AktSorBeallit(int) {}
void TValtozokRacs::MenuAllapotBeallit() {}
std::function<void(QDialog*)>& TValtozokRacs::DialogusHorog() {
  static std::function<void(QDialog*)> h;
  return h;
}
void TValtozokRacs::Uj() {}
void TValtozokRacs::Modositas() {}
void TValtozokRacs::Torles() {}
void TValtozokRacs::HibaMegtekintes() {}
void TValtozokRacs::Elorebb() {}
void TValtozokRacs::Hatrebb() {}
void TValtozokRacs::VagolapraMasolas() {}
void TValtozokRacs::VagolaprolBeillesztes() {}
void TValtozokRacs::keyPressEvent(QKeyEvent* e) { QTableWidget::keyPressEvent(e); }
void TValtozokRacs::keyReleaseEvent(QKeyEvent* e) { QTableWidget::keyReleaseEvent(e); }
void TValtozokRacs::mouseDoubleClickEvent(QMouseEvent* e) { QTableWidget::mouseDoubleClickEvent(e); }
void TValtozokRacs::contextMenuEvent(QContextMenuEvent* e) { QTableWidget::contextMenuEvent(e); }
void TValtozokRacs::resizeEvent(QResizeEvent* e) { QTableWidget::resizeEvent(e); }
bool TValtozokRacs::Szerkesztheto() const { return true; }
void TValtozokRacs::Naplo(const char*, int) {}
void TValtozokRacs::UjVagyModositas(bool) {}
void TValtozokRacs::SorCsere(int, int) {}
void TValtozokRacs::UresSorHozzaadas() {}
void TValtozokRacs::OszlopSzelessegek() {}
void TValtozokRacs::Valtozott() {}
QAction* TValtozokRacs::MenuPont(const char*, int, const char*, void (TValtozokRacs::*)()) { return nullptr; }
