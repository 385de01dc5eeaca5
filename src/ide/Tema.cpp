/*
 * Derives the theme's colours from the palette: a Base lightness under one half counts as dark,
 * and the other functions pick or compute their colours from that. Nothing is cached, so a palette
 * change takes effect at the next call.
 */
#include "ide/Tema.h"

#include <QGuiApplication>
#include <algorithm>

bool SotetTema(const QPalette& p) { return p.color(QPalette::Base).lightnessF() < 0.5; }

bool SotetTema() { return SotetTema(QGuiApplication::palette()); }

QColor TemaSzin(const QColor& vilagosSzin) {
  if (!SotetTema()) return vilagosSzin;
  // Dark tones become light ones of the same hue: black text turns light
  // grey, dark green comments light green; light colours stay.
  const QColor hsl = vilagosSzin.toHsl();
  const float l = hsl.lightnessF();
  // The two terms meet near lightness 0.70: 0.5 becomes 0.775, while 0.8 would get only 0.67 and
  // so keeps 0.8.
  return QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), std::max(l, 0.95f - 0.35f * l));
}

QColor TemaSavHatter(const QColor& szin) {
  const bool sotet = SotetTema();
  // A near-grey has no usable hue, so the bar is a plain grey.
  if (szin.hsvSaturation() < 30) return sotet ? QColor(70, 70, 70) : QColor(225, 225, 225);
  return sotet ? QColor::fromHsv(szin.hsvHue(), 140, 95) : QColor::fromHsv(szin.hsvHue(), 45, 255);
}

QString SugoStilus(const QPalette& p) {
  const bool sotet = SotetTema(p);
  const QString pre = sotet ? p.color(QPalette::Base).lighter(160).name() : QStringLiteral("#f3f3f3");
  const QString kod = sotet ? QStringLiteral("#9cc3f5") : QStringLiteral("#1f4f8f");
  const QString cim = sotet ? QStringLiteral("#8ab4f0") : QStringLiteral("#1f5fa8");
  return QStringLiteral("pre { background-color: %1; color: %4; } code { color: %2; } h1 { color: %3; } h2 { color: %3; }"
                        "td, th { padding: 2px 6px; } .uzenet { font-weight: bold; }")
      .arg(pre, kod, cim, p.color(QPalette::Text).name());
}
